// The two sounds the page framework makes: page music and interface effects. The framework sits
// below the audio manager, so it only raises these hooks; the audio manager fills them in when it is
// created. Until then they do nothing (a page without a player stays silent).
#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/routine/task.h"

namespace engine {
class Component;
}  // namespace engine

// A clip as the framework holds it; the framework never looks inside.
using MusicClip = engine::AudioClipPtr;

enum class UISfxType : int {
  ButtonClick = 0,
  PageBackEvent = 1,
  ClickDestroyAndStepBackAndRestart = 2,
  DestroyTileActor = 3,
  UnlockAchievement = 4,
  TileMerge = 5,
};

// What a page does with the player that plays its music. The audio manager's unit implements it.
class IMusicUnit {
 public:
  virtual ~IMusicUnit() = default;
  // The component behind the unit: its node goes under the page, its lifetime guards the page's
  // pointer to the unit.
  virtual engine::Component* MusicComponent() = 0;
  virtual void FadeIn(float duration) = 0;
  // backPoolAfter: hand the unit back to its pool once silent.
  virtual engine::Task<> FadeOut(float duration, bool backPoolAfter) = 0;
};

struct UIAudioHooks {
  // Starts a page's music: (clip, loop, fade-in seconds, fade-out seconds) → the playing unit, or
  // nullptr when nothing plays.
  using PlayMusicHandler = std::function<IMusicUnit*(const MusicClip&, bool, float, float)>;
  static IMusicUnit* NoMusic(const MusicClip&, bool, float, float) { return nullptr; }
  static inline PlayMusicHandler PlayMusicAudioEvent = NoMusic;
  // Plays an interface effect (toggles, prompts). Empty until the audio manager subscribes.
  static inline engine::Event<UISfxType> PlayUISfxAudio;

  static inline const bool _joinsReset = engine::Globals::OnReset([] {
    PlayMusicAudioEvent = NoMusic;
    PlayUISfxAudio.RemoveAll();
  });
};
