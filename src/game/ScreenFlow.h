// The screen flow: the one table that decides what each domain event of the voyage rules gets on
// screen — which top-level screen to switch to and whether under the black fade, what runs at the
// switch's midpoint, the music, the sounds, the tips and the floating amounts, the card display,
// the mileage bar and its picture, the event panel, the talent confirm's label, the home screen's refresh, the
// opening story, the day transition and its second half, the debug console's lines, and the texts the
// tables write: an answer's tip, the debuff prompt, the end screen's lines. GameController presents the
// directions this table makes from an operation's events; the rules never name a screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/Guide.h"
#include "game/rules/Outcome.h"
#include "game/rules/VoyageEvents.h"
#include "progression/data/DataPool.h"

namespace game {

// The four top-level screens, as indices of the controller's screen list.
enum class Screen : int { 首界面 = 0, 选择天赋 = 1, 游戏界面 = 2, 结束界面 = 3 };

enum class Music { 游戏背景音乐, 选择天赋bgm };

// What runs once under the switch's full cover (翻页监听).
enum class AtCover { 开始新游戏, 显示结束故事, 修改游戏BGM, 进入游戏 };

// A switch between top-level screens. `fade` false: show it at once (talent selection).
// `objectForm`: the handlers run after the target is shown, otherwise before.
struct ScreenSwitch {
  Screen target = Screen::首界面;
  bool fade = true;
  bool objectForm = false;
  std::vector<AtCover> handlers;
};

// A floating signed amount beside one of the voyage screen's texts. The action-point one sits at
// the text's position plus the voyage's _valueTipOffset.
struct ValueTip {
  enum class Anchor { 行动点数, 健康文字, 体力文字, 物资文字 };
  Anchor anchor = Anchor::行动点数;
  int amount = 0;
  friend bool operator==(const ValueTip&, const ValueTip&) = default;
};

struct ScreenDirections {
  std::optional<Music> music;
  std::vector<rules::音效> sounds;    // in order
  std::vector<rules::Tip> tips;       // in order, each after its delay
  std::vector<ValueTip> valueTips;
  std::optional<卡片类型> card;        // shown on the card-draw display
  bool mileageMoved = false;          // the mileage bar follows the ship
  std::optional<int> mileagePicture;  // 0..4; 0 also shows the rare-card effect
  std::optional<std::string> 确认文字;  // new label of the talent confirm button
  std::optional<int> eventToShow;      // event id for the event panel
  bool refreshHome = false;           // the energy or the save changed
  bool openStory = false;             // the opening story of the first play
  std::vector<const char*> logLines;  // for the debug console ("获得物资卡", "体力归零失败")
  std::optional<ScreenSwitch> screen;
  // The day transition: shown when a day advanced; its second half (进入下一天后半) runs under it
  // when the voyage goes on.
  bool dayTransition = false;
  bool secondHalf = false;
  // The first-voyage hints these events are the moment for, one bit per rules::首航提示 (each is
  // shown once for good: the hint panel keeps which).
  int hints = 0;
  std::optional<rules::DebuffPrompt> prompt;  // a check ran: shown when it opens or is open already
  std::optional<rules::EndScreen> endScreen;  // a voyage was scored
};

// What `events` get on screen, event by event through the table; the texts of answers and debuffs
// come from `tables` (the game's data tables), whose rows the prompt points into.
ScreenDirections DirectionsOf(const rules::VoyageEvents& events, const DataPool& tables);

// The debuff prompt of a check (DebuffsChecked): the tips of the active debuffs in the order
// disease, famine, storm, opening with the sounds of the new ones.
rules::DebuffPrompt DebuffPromptOf(const rules::VoyageEvent& checked, const DataPool& tables);

// Start over from the end screen: home under the fade, then 进入游戏 at the midpoint.
ScreenSwitch StartOver();

}  // namespace game
