// What the two anti-addiction prompts share: shown when the check has not passed, they offer to
// check again (the prompt hides first; a still-failing check brings it back) or to quit the game.
#pragma once

#include "engine/routine/routine.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
}

class AntiPrompt : public UIBase {
 public:
  // Scene configuration.
  engine::Button* _reAnti = nullptr;     // check again
  engine::Button* _closeGame = nullptr;  // quit the game

  // Hides the prompt, then asks the SDK facade for another check; returns at once.
  void ReAnti();
  void CloseGame();

 protected:
  // Wires the two buttons; the concrete prompts call it from Register.
  void BindButtons();

 private:
  engine::Routine ReAntiFlow();
};
