// GameSounds: every sound of the game, synthesised in code (no sound files ship). Each call makes
// its clip once and hands the same clip out afterwards; the music loops are the costly ones, so
// clip fields hold these functions as LazyClip recipes and nothing is made before it first plays.
#pragma once

#include "engine/audio/audio_clip.h"

namespace GameSounds {

// Buttons and actions.
engine::AudioClipPtr SoftClick();   // general button: a short wooden tick
engine::AudioClipPtr BackClick();   // back button: two ticks falling
engine::AudioClipPtr CardDraw();    // drawing a card: a paper flick
engine::AudioClipPtr UseConfirm();  // using a card, choosing, claiming: a rising two-note pop
engine::AudioClipPtr ErrorBuzz();   // a refused action: two low buzzes

// Moments of a voyage.
engine::AudioClipPtr RareCard();     // the rare mileage card: a bright rising sting with sparkle
engine::AudioClipPtr Achievement();  // an achievement banner: a warm three-bell chime
engine::AudioClipPtr Victory();      // a won voyage: a brass fanfare
engine::AudioClipPtr Defeat();       // a lost voyage: a falling minor phrase
engine::AudioClipPtr Storm();        // storm debuff: a crack of thunder rolling away
engine::AudioClipPtr Disease();      // disease debuff: a queasy, wobbling dissonance
engine::AudioClipPtr Famine();       // famine debuff: a hollow low descent

// The framework's interface sounds that the game has no own clip for.
engine::AudioClipPtr SweepBack();  // destroy-and-step-back: a falling whoosh and a tick
engine::AudioClipPtr Crumble();    // a tile breaking: a thud and grit
engine::AudioClipPtr MergePop();   // two tiles merging: two blips sliding together
engine::AudioClipPtr Sparkle();    // sharing: quick high glints

// Music: seamless loops of 18 s or more.
engine::AudioClipPtr VoyageMusic();  // at sea: a swaying waltz in D minor over the swell
engine::AudioClipPtr TalentMusic();  // choosing traits: a music box in C major
engine::AudioClipPtr HomeMusic();    // the home harbour: slow and warm in F major

}  // namespace GameSounds
