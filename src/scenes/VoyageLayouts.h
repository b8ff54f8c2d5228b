// Layouts of the voyage screens on the 1080 × 1920 canvas, built from ui/look: home, talent
// selection, the voyage screen with its panels (card display, event panel, debuff prompt, cargo
// hold, day transition), the end screen and the story pages. Each builder wires its buttons to the
// screen's operations; the scene wires the screens together.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
}  // namespace engine
class GameController;
class 首界面;
class 选择天赋;
class 游戏界面;
class 结束界面;
class 故事界面;
class 显示抽卡;
class 事件界面;
class Debuff提示界面;
class 货仓界面;
class 航海指南;
class 首航提示界面;
class DataPool;

namespace layouts {

// A question card over a screen, hidden until its trigger button opens it: confirming or
// cancelling (or Esc) closes it again. A rewarded placement's is titled and confirmed "观看广告".
struct Question {
  engine::Node* panel = nullptr;
  engine::Button* confirm = nullptr;
  engine::Button* cancel = nullptr;
};
// `trigger` (when given) opens it; otherwise the caller shows `panel`.
Question AddQuestion(engine::Node* parent, const std::string& name, const std::string& title, const std::string& prompt,
                     const std::string& confirmText, engine::Button* trigger);

// A full-screen story page over `parent`, hidden; a tap reveals or turns the page. Its card holds
// the longest page at the player's text size and one line to spare.
故事界面* BuildStoryPage(engine::Node* parent, const std::string& name, std::vector<std::string> pages);

首界面* BuildHomeScreen(engine::Node* parent, GameController& controller);
选择天赋* BuildTalentScreen(engine::Node* parent, GameController& controller);

struct VoyageScreen {
  游戏界面* screen = nullptr;
  显示抽卡* cardShow = nullptr;
  事件界面* event = nullptr;
  Debuff提示界面* prompt = nullptr;
  货仓界面* cargo = nullptr;
  engine::Button* draw = nullptr;
  engine::Button* nextDay = nullptr;
  engine::Button* cargoButton = nullptr;
  // The pause menu (its button in the top bar, Esc): 继续航行 closes it, 返回港口 saves and
  // leaves; the scene wires its settings and guide buttons.
  engine::Button* pause = nullptr;
  engine::Button* pauseSettings = nullptr;
  engine::Button* pauseGuide = nullptr;
  engine::Button* pauseLog = nullptr;
  首航提示界面* hints = nullptr;  // the scene hands it the store and the tables
};
VoyageScreen BuildVoyageScreen(engine::Node* parent, GameController& controller);

结束界面* BuildEndScreen(engine::Node* parent, GameController& controller);

// The guide to the rules over every screen, hidden; its close button or Esc closes it.
航海指南* BuildGuidePage(engine::Node* parent, const DataPool& data);

}  // namespace layouts
