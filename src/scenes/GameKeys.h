// GameKeys: the desktop keyboard of the game scene. Each key presses what a player would tap on
// the screen on top: a question or notice first (Esc closes it), then the skill tree or the
// achievements, the cargo hold, the event, and the top-level screen. Arrows and Tab move the
// focus ring (KeyFocus) over whatever a tap could reach; Enter presses the focused control or
// the screen's default one.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/event_system.h"

namespace engine {
class Button;
}
class KeyFocus;
class 设置界面;
class 首界面;
class 选择天赋;
class 游戏界面;
class 结束界面;
class 事件界面;
class 货仓界面;
class 加点界面;
class 成就界面;
class GameController;

class GameKeys : public engine::Component {
 public:
  GameController* controller = nullptr;
  KeyFocus* focus = nullptr;
  首界面* home = nullptr;
  选择天赋* talent = nullptr;
  游戏界面* voyage = nullptr;
  结束界面* end = nullptr;
  事件界面* event = nullptr;
  货仓界面* cargo = nullptr;
  加点界面* skillTree = nullptr;
  成就界面* achievements = nullptr;
  设置界面* settings = nullptr;
  engine::Button* draw = nullptr;
  engine::Button* nextDay = nullptr;
  engine::Button* cargoButton = nullptr;
  engine::Button* pause = nullptr;  // opens the pause menu

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnKey(engine::Key k);
  // Arrows and Tab; true when the key was one of them.
  bool Navigate(engine::Key k);
  void OnAchievements(engine::Key k);
  void OnSkillTree(engine::Key k);
  void OnCargo(engine::Key k);
  void OnEvent(engine::Key k);
  void OnVoyage(engine::Key k);
  void OnEnd(engine::Key k);
  void OnTalent(engine::Key k);
  void OnHome(engine::Key k);
  int _handler = 0;
};
