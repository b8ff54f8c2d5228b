// What the progression screens do with the records their models return: play the named sound on
// the game's sound player and raise the tip, each only when there is one.
#pragma once

#include <string>

#include "progression/data/GameSound.h"

namespace progression_screens {

void Play(音效 sound);
// The general button click and the back click, for the screens' own buttons.
void ClickSound();
void BackSound();
// Raises a text tip; an empty text raises none.
void Tip(const std::string& text);

}  // namespace progression_screens
