// The voyage operations. Each takes the state and the context, changes the state and returns what
// happened (Outcome.h: the domain events, and the texts and numbers the screens show). Where the
// game waits in the middle of a rule (the day transition, the card display), the rule is split and
// the game's screen flow calls the second half.
#pragma once

#include <cstdint>
#include <string>

#include "game/rules/Outcome.h"
#include "game/rules/VoyageCode.h"
#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageSave.h"
#include "game/rules/VoyageState.h"

namespace rules {

// ---- entering a voyage ----------------------------------------------------------------------

// Home screen start: spends one play energy (VoyageEntered; on the very first play its story
// opens), otherwise deals the talent hand too (TraitsDealt).
Outcome 进入游戏(VoyageState& s, VoyageContext& c);
// Deals four traits for the talent selection (the opening story's end leads here).
Outcome 进入天赋选择(VoyageState& s, VoyageContext& c);

// Gives the voyage its seed: the deal draws from the seed's stream from here on (pinned draws of
// a test stay first).
void SeedVoyage(VoyageState& s, std::uint64_t seed);
// A voyage from its code: the seed, and the code's three traits as the chosen hand, so the talent
// selection is skipped and 开始新游戏 starts the very voyage the code names.
void ChooseCode(VoyageState& s, const VoyageCode& code);
// Sailing a code from the home screen: spends one play energy like any voyage ("体力不足" without),
// takes the code's hand and switches to the voyage screen with 开始新游戏 at the midpoint.
Outcome 进入航线(VoyageState& s, VoyageContext& c, const VoyageCode& code);

// ---- talent selection ----------------------------------------------------------------------

// Deals four offers from four different trait groups into 天赋候选 and switches the toggles off.
void 随机天赋(VoyageState& s, VoyageContext& c);
// The rewarded re-deal: like 随机天赋 but offer 0 has the top rarity.
Outcome 刷新随机天赋(VoyageState& s, VoyageContext& c);
// Toggle `index` changed to `isOn`.
Outcome 选择该天赋(VoyageState& s, int index, bool isOn);
// Confirm: with exactly three toggles on, the traits are confirmed (TraitsConfirmed).
Outcome 确认选择(VoyageState& s);
// Rarity 0..3 of a uniform draw r in 0..10000 and the name colour of a rarity.
int TraitRarity(float r);
// Rarity 0..3 of a dealt trait id (the deal's ids are 10000 + 4 × group + rarity).
int RarityOfTrait(int 天赋编号);
const char* RarityColour(int rarity);
// The rarity in words and pips, so it reads without its colour: "普通 ◆" up to "传说 ◆◆◆◆".
std::string RarityLabel(int rarity);

// ---- new voyage ------------------------------------------------------------------------------

// What a voyage needs of the data tables, checked before the game starts: every constant the rules
// read, at least sixteen traits and no gap in their ids. Empty when all is there, otherwise what is
// missing (the rules still throw if they meet it later).
std::string CheckVoyageData(const DataPool& data);

// Builds the voyage from the constants, the shuffled events, the skill tree and the traits whose
// toggles are on; opens event 0. The voyage's draws start from its seed here, and its code is
// fixed (seed and traits).
Outcome 开始新游戏(VoyageState& s, VoyageContext& c);
// Applies one trait to the voyage fields and records it among the traits ever chosen.
void 写入天赋(VoyageState& s, VoyageContext& c, int 天赋编号);
// The trait's effect on the voyage fields alone (the data checker reads a trait's numbers from it).
void ApplyTraitEffect(VoyageState& s, const Character_Traits& trait);

// ---- a day -----------------------------------------------------------------------------------

// Draw button. A refused draw (too few points) shows 无行动点. Ignored while a card is on show.
Outcome 抽卡动作(VoyageState& s, VoyageContext& c);
// The card display has ended: saves the voyage and accepts the next draw. (Inline: it follows
// every draw.)
inline void 抽卡显示结束(VoyageState& s, VoyageContext& c) {
  储存游戏进度(s, c);
  s._isPromptCard = false;
}
// Next-day button: losses, end check, maybe a debuff, action points, day + 1, the day's event
// opened and the reward-box countdown, save. When the voyage goes on, 进入下一天后半 follows once
// the new day is on show.
Outcome 进入下一天(VoyageState& s, VoyageContext& c);
// What the overlay shows: the day's event or the debuff prompt check, and the reward-box button.
Outcome 进入下一天后半(VoyageState& s, VoyageContext& c);
// The voyage screen's mileage gain (前进): the bar's counter, the mileage counter, the end check.
void 前进(VoyageState& s, VoyageContext& c, float 增加里程, Outcome& out);
// Reward box opened (after its ad paid out): three of each attribute card when it is open.
Outcome 宝箱按钮方法(VoyageState& s, VoyageContext& c);

// ---- events ----------------------------------------------------------------------------------

// Opens the event panel with event `eventId` (事件解决 = false).
void 显示事件(VoyageState& s, int eventId);
// Option one (选一 true) or two of the event on show: effect, prompt check, save, end check.
Outcome 选项使用(VoyageState& s, VoyageContext& c, bool 选一);
// The tip summing up an option's effect (the answer's tip); an empty text for an effect that does
// nothing, which shows no tip.
Tip 事件效果提示(const Events_Data& 事件, bool 选一);
// Its text.
std::string 事件效果文字(const Events_Data& 事件, bool 选一);
// The cards the option gives, in words ("获得健康卡 +2"); empty when it gives none (its other
// effects are in the voyage's events).
std::string 事件所得卡片文字(const Events_Data& 事件, bool 选一);
// The outcome text of the chosen option.
const std::string& 事件结果文字(const Events_Data& 事件, bool 选一);

// ---- debuff prompt ---------------------------------------------------------------------------

// The prompt takes the current flags as its starting point, showing nothing.
inline void 初始化提示(VoyageState& s) {
  s.物资记录 = s.物资Debuff;
  s.健康记录 = s.健康Debuff;
  s.体力记录 = s.体力Debuff;
}
// The check the debuff prompt shows (DebuffsChecked): every active debuff, and those new since
// the last check; the check becomes the next one's starting point. (Inline: it follows every day
// and every answer, and a caller that keeps no DebuffsChecked drops the event unmade.)
inline VoyageEvent 显示提示(VoyageState& s) {
  VoyageEvent checked = events::Of(VoyageEvent::Kind::DebuffsChecked);
  const auto check = [&checked](bool on, bool recorded, Debuff debuff) {
    const int bit = 1 << static_cast<int>(debuff);
    if (on) checked.id |= bit;
    if (on && !recorded) checked.amount |= bit;
  };
  check(s.健康Debuff, s.健康记录, Debuff::疾病);
  check(s.体力Debuff, s.体力记录, Debuff::风暴);
  check(s.物资Debuff, s.物资记录, Debuff::饥荒);
  初始化提示(s);
  return checked;
}

// ---- cargo hold ------------------------------------------------------------------------------

// Uses one card of cargo index 0..5; refusals are tips with the error sound. The detail panel's
// use button calls this and then 储存游戏进度 once more.
Outcome 使用卡片(VoyageState& s, VoyageContext& c, int 卡编号);
// The counter of cargo index 0..5 (nullptr for any other index).
constexpr int VoyageState::*货仓字段(int 卡编号) {
  switch (卡编号) {
    case 0: return &VoyageState::拥有物资卡;
    case 1: return &VoyageState::拥有健康卡;
    case 2: return &VoyageState::拥有体力卡;
    case 3: return &VoyageState::拥有物资措施卡;
    case 4: return &VoyageState::拥有健康措施卡;
    case 5: return &VoyageState::拥有体力措施卡;
    default: return nullptr;
  }
}
inline int* 货仓数量(VoyageState& s, int 卡编号) {
  int VoyageState::*field = 货仓字段(卡编号);
  return field ? &(s.*field) : nullptr;
}
inline const int* 货仓数量(const VoyageState& s, int 卡编号) {
  int VoyageState::*field = 货仓字段(卡编号);
  return field ? &(s.*field) : nullptr;
}

// ---- end of a voyage -------------------------------------------------------------------------

// The end check after anything that can end the voyage. True: ended, `out` holds VoyageEnded
// (显示结束故事 follows).
bool 判断游戏结束(VoyageState& s, VoyageContext& c, Outcome& out);
// The end of an ended voyage: 结束游戏 and the story that follows.
Outcome 显示结束故事(VoyageState& s, VoyageContext& c);
// Scores the voyage (VoyageTallied, VoyageScored: what the end screen shows), gives the skill
// points, marks the save as over.
Outcome 结束游戏(VoyageState& s, VoyageContext& c, bool 胜利);
// Events the voyage has answered: the opening one and one every fifth day, less the one on show.
int EventsAnswered(const VoyageState& s);
// The voyage score: draws + 10 × days + 5 × cures, plus "Skill_Point_Success" (`pointSuccess`)
// for a victory within 100 days.
int VoyageScore(const VoyageState& s, int pointSuccess, bool 胜利);

// ---- play energy -----------------------------------------------------------------------------

// Seconds since 1970-01-01 00:00 local time, truncated to 32 bits, minus eight hours.
int DateTimeToStamp(std::int64_t localSeconds);
// First run of the game: the energy starts full and its clock now.
void 初始化游戏体力(VoyageState& s, VoyageContext& c);
// One step of the refill routine (the game runs it once a second). True when the energy changed.
bool 疲劳值检测(VoyageState& s, VoyageContext& c);
// One unit from the energy ad; nothing at full energy.
Outcome 增加疲劳值(VoyageState& s, VoyageContext& c);

}  // namespace rules
