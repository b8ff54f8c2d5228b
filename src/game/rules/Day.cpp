// A day of a voyage: drawing cards, the mileage they bring, the day advance and its second half,
// the reward box, and the two endings.
#include <algorithm>
#include <optional>
#include <utility>

#include "game/rules/RulesDetail.h"
#include "game/rules/StatusText.h"
#include "game/rules/Vocabulary.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/VoyageSave.h"

namespace rules {

using namespace detail;

namespace {

// One step of the walk: weight i takes the draw when it is strictly above what is left.
template <std::size_t i>
bool Lands(const VoyageState& s, float& remainder, 卡片类型& card) {
  constexpr DrawWeight w = kDrawOrder[i];
  const float weight = s.*w.weight;
  if (weight > remainder) {
    card = w.card;
    return true;
  }
  remainder -= weight;
  return false;
}

template <std::size_t... i>
卡片类型 Walk(const VoyageState& s, float remainder, std::index_sequence<i...>) {
  卡片类型 card = 卡片类型::里程卡01;
  (Lands<i>(s, remainder, card) || ...);
  return card;
}

// The card the walk lands on for a draw r in 0..9999: each weight strictly above what is left
// takes the draw; a negative weight gives its size to the ones after it. Unrolled: it runs on
// every draw.
卡片类型 WalkWeights(const VoyageState& s, int r) {
  return Walk(s, static_cast<float>(r), std::make_index_sequence<kDrawOrder.size()>());
}

// The attribute that ran out, read in the order the end check reads them.
std::optional<EndCause> EmptiedAttribute(const VoyageState& s) {
  if (s.体力 <= 0) return EndCause::体力归零;
  if (s.健康 <= 0) return EndCause::健康归零;
  if (s.物资 <= 0) return EndCause::物资归零;
  return std::nullopt;
}

// An id the table does not have (an order restored from an older table) makes a quiet day.
// Out of line, so that IsEventDay inlines: the day's number is checked on every day, the table
// only on the days with an event.
[[gnu::noinline]] bool TableHasEventOfDay(const VoyageState& s, const VoyageContext& c) {
  return !s.事件触发顺序.empty() && c.data.EDPool.find(EventOfDay(s)) != nullptr;
}
bool IsEventDay(const VoyageState& s, const VoyageContext& c) {
  return s.游戏天数 % kEventEveryDays == 0 && TableHasEventOfDay(s, c);
}

// What the overlay's second half changes: the day's event opens and the reward box counts down.
// It is done with the day advance, in the same save, so a voyage closed or killed under the
// overlay continues with the day's event open and the box where it was. `eventDay`: IsEventDay of
// the new day.
void SettleNewDay(VoyageState& s, VoyageContext& c, bool eventDay) {
  if (eventDay) 显示事件(s, EventOfDay(s));
  s.宝箱天数 = Add(s.宝箱天数, -1);
  if (s.宝箱天数 > 0) return;
  s.宝箱天数 = 0;
  if (s.宝箱消失天数 != 0) {
    s.宝箱消失天数 -= 1;
  } else {
    s.宝箱天数 = c.Constants().boxRefresh;
    s.宝箱消失天数 = c.Constants().boxCancellation;
  }
}

void Defeat(VoyageContext& c, Outcome& out, EndCause cause) {
  const Counter key = cause == EndCause::体力归零   ? Counter::体力归零
                      : cause == EndCause::健康归零 ? Counter::健康归零
                                                    : Counter::物资归零;
  out.events.push_back(events::Ended(false, cause));
  c.progression.存储成就(key, 1);
  c.progression.储存数据();
}

// 判断游戏结束, inline where it follows every mileage gain.
inline bool EndCheck(VoyageState& s, VoyageContext& c, Outcome& out) {
  if (const auto emptied = EmptiedAttribute(s)) {
    Defeat(c, out, *emptied);
  } else if (s.里程 >= kVoyageLength) {
    out.events.push_back(events::Ended(true, EndCause::完成旅程));
  } else {
    return false;
  }
  return true;
}

// 前进, inline in the draw that brings the mileage (forced: the compiler keeps it a call, some
// twenty instructions of every mileage draw).
[[gnu::always_inline]] inline void Advance(VoyageState& s, VoyageContext& c, float 增加里程, Outcome& out) {
  s.里程数 += 增加里程;
  const int hundreds = Trunc(s.里程数) / 100;
  if (hundreds > c.progression.读取成就(Counter::里程)) {
    c.progression.存储成就(Counter::里程, hundreds);
    c.progression.储存数据();
  }
  EndCheck(s, c, out);
}

// What drawing cargo card `card` (a cargo index) adds: the card, and for an attribute card a
// second one at the skill tree's chance.
template <卡片类型 card>
void DrawCargo(VoyageState& s, VoyageContext& c, Outcome& out) {
  constexpr int kind = static_cast<int>(card);
  int& count = *货仓数量(s, kind);
  int drawn = 1;
  if constexpr (kind < 3) {
    constexpr float SkillBonus::*kExtraChance[] = {&SkillBonus::额外物资卡概率, &SkillBonus::额外健康卡概率,
                                                   &SkillBonus::额外体力卡概率};
    const int e = s.random.Int(0, 100);
    if (c.progression.加成().*kExtraChance[kind] > static_cast<float>(e)) {
      count += 1;
      drawn = 2;
    }
  }
  out.events.push_back(events::Card(VoyageEvent::Kind::CardDrawn, card, drawn));
  count = Add(count, 1);
}

// Mileage card `card`: its constant and the skill tree's bonus, sailed at once.
template <卡片类型 card>
void DrawMileage(VoyageState& s, VoyageContext& c, Outcome& out) {
  constexpr int entry = static_cast<int>(card) - static_cast<int>(卡片类型::里程卡01);  // of VoyageConstants::mileage
  constexpr float SkillBonus::*kBonus[] = {&SkillBonus::里程01增加, &SkillBonus::里程02增加, &SkillBonus::里程03增加,
                                           &SkillBonus::里程04增加, &SkillBonus::里程05增加};
  const float gain = c.progression.加成().*kBonus[entry] + static_cast<float>(c.Constants().mileage[entry]);
  s.里程 += gain;
  out.events.push_back(events::Card(VoyageEvent::Kind::CardDrawn, card, 1));
  out.events.push_back(events::Changed(Attribute::里程, gain, s.里程));
  Advance(s, c, gain, out);
}

}  // namespace

Outcome 抽卡动作(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  if (s._isPromptCard) return out;
  s._isPromptCard = true;
  if (!能抽卡(s)) {
    VoyageEvent refused = events::Of(VoyageEvent::Kind::DrawRefused);
    refused.amount = s.抽卡消耗;
    refused.value = static_cast<float>(s.行动点数);
    out.events.push_back(refused);
    return out;
  }
  s.行动点数 -= s.抽卡消耗;
  out.events.push_back(events::Changed(Attribute::行动点数, static_cast<float>(-s.抽卡消耗), static_cast<float>(s.行动点数)));
  s.抽卡次数 += 1;
  CountUp(c, Counter::抽卡);

  // A case for each card, so that each knows its fields at compile time.
  switch (WalkWeights(s, s.random.Int(0, 10000))) {
    case 卡片类型::物资卡: DrawCargo<卡片类型::物资卡>(s, c, out); break;
    case 卡片类型::健康卡: DrawCargo<卡片类型::健康卡>(s, c, out); break;
    case 卡片类型::体力卡: DrawCargo<卡片类型::体力卡>(s, c, out); break;
    case 卡片类型::补给卡: DrawCargo<卡片类型::补给卡>(s, c, out); break;
    case 卡片类型::治疗卡: DrawCargo<卡片类型::治疗卡>(s, c, out); break;
    case 卡片类型::休整卡: DrawCargo<卡片类型::休整卡>(s, c, out); break;
    case 卡片类型::里程卡02: DrawMileage<卡片类型::里程卡02>(s, c, out); break;
    case 卡片类型::里程卡03: DrawMileage<卡片类型::里程卡03>(s, c, out); break;
    case 卡片类型::里程卡04: DrawMileage<卡片类型::里程卡04>(s, c, out); break;
    case 卡片类型::里程卡05: DrawMileage<卡片类型::里程卡05>(s, c, out); break;
    default: DrawMileage<卡片类型::里程卡01>(s, c, out); break;
  }
  return out;
}

void 前进(VoyageState& s, VoyageContext& c, float 增加里程, Outcome& out) { Advance(s, c, 增加里程, out); }

Outcome 进入下一天(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  out.events.push_back(events::WithId(VoyageEvent::Kind::DayAdvanced, detail::Add(s.游戏天数, 1)));
  const Watched before = Watched::Of(s, out.events);
  if (c.progression.读取成就(Counter::最长航行) < s.游戏天数) {
    c.progression.存储成就(Counter::最长航行, s.游戏天数);
    c.progression.储存数据();
  }
  s.体力 = Add(s.体力, -s.每日体力减少);
  s.健康 = Add(s.健康, -s.每日健康减少);
  s.物资 = Add(s.物资, -s.每日物资减少);
  if (s.健康Debuff) s.健康 = Add(s.健康, -s.健康Debuff额外减少);
  if (s.体力Debuff) s.体力 = Add(s.体力, -s.体力Debuff额外减少);
  if (s.物资Debuff) s.物资 = Add(s.物资, -s.物资Debuff额外减少);
  if (EmptiedAttribute(s) || s.里程 >= kVoyageLength) {
    before.ReportChanges(s, out.events);
    判断游戏结束(s, c, out);
    return out;
  }

  if (!s.健康Debuff && !s.体力Debuff && !s.物资Debuff) {
    const float r = static_cast<float>(s.random.Int(0, 10000));
    if (s.体力Debuff概率 > r) {
      s.体力Debuff = true;
    } else if (s.体力Debuff概率 + s.健康Debuff概率 > r) {
      s.健康Debuff = true;
    } else if (s.体力Debuff概率 + s.健康Debuff概率 + s.物资Debuff概率 > r) {
      s.物资Debuff = true;
    }
  }
  s.行动点数 = Add(s.行动点数, Add(s.每日行动恢复, c.progression.加成().额外行动点));
  s.游戏天数 = Add(s.游戏天数, 1);
  before.ReportChanges(s, out.events);
  const bool eventDay = IsEventDay(s, c);
  SettleNewDay(s, c, eventDay);
  if (eventDay) out.events.push_back(events::WithId(VoyageEvent::Kind::EventOpened, s.当前事件));
  储存游戏进度(s, c);
  return out;
}

Outcome 进入下一天后半(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  if (IsEventDay(s, c)) {
    out.events.push_back(events::WithId(VoyageEvent::Kind::EventAwaited, EventOfDay(s)));
  } else {
    out.events.push_back(显示提示(s));
  }
  return out;
}

Outcome 宝箱按钮方法(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  if (s.宝箱天数 > 0) return out;
  s.拥有体力卡 = Add(s.拥有体力卡, 3);
  s.拥有健康卡 = Add(s.拥有健康卡, 3);
  s.拥有物资卡 = Add(s.拥有物资卡, 3);
  s.宝箱天数 = c.Constants().boxRefresh;
  s.宝箱消失天数 = c.Constants().boxCancellation;
  out.events.push_back(events::WithId(VoyageEvent::Kind::BoxFound, 0, 3));
  return out;
}

bool 判断游戏结束(VoyageState& s, VoyageContext& c, Outcome& out) { return EndCheck(s, c, out); }

Outcome 显示结束故事(VoyageState& s, VoyageContext& c) {
  if (s.里程 < kVoyageLength) return 结束游戏(s, c, false);
  Outcome out = 结束游戏(s, c, true);
  out.events.push_back(events::WithId(VoyageEvent::Kind::VictoryStory, 0, s.游戏天数 <= 100 ? 1 : 2));
  return out;
}

int EventsAnswered(const VoyageState& s) {
  if (s.游戏天数 <= 0) return 0;
  return s.游戏天数 / 5 + (s.事件解决 ? 1 : 0);
}

// Summed in 64 bits and clamped to int, so large counts cannot overflow. For example, 40 draws, 30
// days and 4 solved events give 40 + 300 + 20 = 360, plus pointSuccess for a win by day 100.
int VoyageScore(const VoyageState& s, int pointSuccess, bool 胜利) {
  std::int64_t score = static_cast<std::int64_t>(s.抽卡次数) + 10ll * s.游戏天数 + 5ll * s.解决事件次数;
  if (胜利 && s.游戏天数 <= 100) score += pointSuccess;
  return static_cast<int>(std::clamp<std::int64_t>(score, INT_MIN, INT_MAX));
}

Outcome 结束游戏(VoyageState& s, VoyageContext& c, bool 胜利) {
  Outcome out(c.reported);
  out.events.push_back(events::WithId(VoyageEvent::Kind::VoyageTallied, s.游戏天数, s.抽卡次数));
  if (胜利) CountUp(c, Counter::完成航行);
  const int score = VoyageScore(s, c.Constants().pointSuccess, 胜利);
  const int perPoint = c.Constants().pointObtain;
  if (perPoint > 0) {
    s.游戏结束获得积分 = score / perPoint;
  } else {
    // A broken table must not crash the end of a voyage: no points, and say why.
    s.游戏结束获得积分 = 0;
    c.log.Warning("Constants_Values \"Skill_Point_Obtain\" is not positive; the voyage gives no skill points");
  }
  c.progression.获取点数(s.游戏结束获得积分);
  VoyageEvent scored = events::Of(VoyageEvent::Kind::VoyageScored);
  scored.won = 胜利;
  // A defeat with every attribute left (an abandoned voyage) shows as the storm's.
  scored.cause = 胜利 ? EndCause::完成旅程 : EmptiedAttribute(s).value_or(EndCause::体力归零);
  scored.id = score;
  scored.value = static_cast<float>(score);
  scored.amount = s.游戏结束获得积分;
  out.events.push_back(scored);
  游戏清除存档(c);
  return out;
}

}  // namespace rules
