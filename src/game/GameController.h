// GameController: the one voyage controller. It plays the game session's voyage (`voyage`, the
// rules' state, which the screens read through it), calls the voyage rules for every change and
// presents what they return, switches between the four top-level screens under a black fade, and
// runs the play-energy routine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "game/rules/Outcome.h"
#include "game/rules/VoyageCode.h"
#include "game/rules/VoyageState.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
namespace rules {
struct VoyageContext;
}
namespace game {
class GameSession;
struct ScreenSwitch;
}
class Debuff提示界面;
class 事件界面;
class 显示抽卡;
class 游戏界面;
class 结束界面;
class 货仓界面;
class 选择天赋;
class 首界面;
class 首航提示界面;

class GameController : public engine::Component {
 public:
  // Scene references.
  std::array<engine::Node*, 4> 界面{};  // 0 home, 1 talent selection, 2 voyage, 3 end
  显示抽卡* 显示抽卡界面 = nullptr;
  选择天赋* 选择天赋界面 = nullptr;
  首界面* homeScreen = nullptr;
  游戏界面* voyageScreen = nullptr;
  事件界面* eventPanel = nullptr;
  Debuff提示界面* debuffPanel = nullptr;
  货仓界面* cargoHold = nullptr;
  结束界面* endingScreen = nullptr;
  首航提示界面* 首航提示 = nullptr;  // the first-voyage hints the screen flow asks for
  engine::Image* 遮挡图片 = nullptr;
  // Handlers added before a switch run once under the full cover, then they are removed.
  engine::Event<> 翻页监听;
  // The seed of every voyage when the command line fixed one (a bug report's voyage played again);
  // none: each voyage draws a seed of its own.
  std::optional<std::uint64_t> fixedSeed;
  // A voyage code every voyage started from home sails instead of a dealt hand (--code).
  std::string fixedCode;

  // Plays the voyages of `session`, which outlives the controller.
  explicit GameController(game::GameSession& session);

  // The session's voyage: the one state every screen shows.
  rules::VoyageState& voyage;

  void 开始新游戏();
  void 写入天赋(int 天赋编号);
  void 进入游戏();
  void 进入天赋选择();
  // Sails the voyage a code names (the history's 再航此线, the code entry, the day's voyage).
  void 进入航线(const rules::VoyageCode& code);
  void 重新开始游戏();
  void 切换界面(engine::Node* 使用界面);
  void 切换界面(int 使用界面);
  void 现隐物体(engine::Node* obj);
  void 修改游戏BGM();
  // Status refresh: every status widget of the voyage screen from the fields.
  void 显示事件();

  void 抽卡动作();
  // Ignored while the previous day's transition is still on screen.
  void 进入下一天();
  // The second half of the day, run by the day transition once its overlay stands.
  void 进入下一天后半();
  bool 判断游戏结束();
  void 显示结束故事();
  void 结束游戏(bool 胜利);
  void 储存游戏进度();
  void 读取继续游戏();
  void 增加疲劳值();
  void 选项使用(bool 选一);
  void 使用卡片(int 卡编号);
  void 宝箱按钮方法();

  // Shows what a rule returned: tips, sounds, music, the card, the mileage, the event, the
  // prompt, the end screen and the screen switch.
  void Present(const rules::Outcome& outcome);
  static void PlaySound(rules::音效 sound);
  rules::VoyageContext& context();
  game::GameSession& session() { return _session; }
  // A screen switch is running.
  bool switching() const { return _switching; }

 protected:
  // Shows home, starts the energy and its refill routine.
  void Start() override;

 private:
  engine::Routine Switch(engine::Node* target, int index);
  // A switch the screen flow asked for: its midpoint handlers, then the fade (or none).
  void Switch(const game::ScreenSwitch& to);
  engine::Routine ShowTips(std::vector<rules::Tip> tips);
  engine::Routine 疲劳值检测();
  void ShowTraitsOnVoyageScreen();
  // Gives the voyage its random source as it starts or continues and writes the seed to the debug log.
  void SeedVoyage();
  // Adds the outcome's events to the voyage's log and keeps the save up with it.
  void KeepLog(const rules::Outcome& outcome);
  // Presents the end of a voyage after it joined the session's records.
  void PresentEnd(const rules::Outcome& outcome);

  game::GameSession& _session;
  bool _switching = false;
};
