#include "game/ScreenFlow.h"

#include <algorithm>
#include <climits>

#include "game/rules/VoyageRules.h"

namespace game {

namespace {

using Kind = rules::VoyageEvent::Kind;
using rules::Attribute;
using rules::EndCause;
using rules::QueueTip;
using rules::SliderTip;
using rules::VoyageEvent;
using rules::VoyageEvents;
using rules::音效;

// One row per event kind that gets more than the voyage screen's status refresh. A row sees the
// whole list for the numbers an event leaves to its neighbours (a draw's cost, a card's mileage).
struct Row {
  Kind kind;
  void (*direct)(const VoyageEvent& event, const VoyageEvents& all, ScreenDirections& out);
};

const char* DefeatLog(EndCause cause) {
  switch (cause) {
    case EndCause::体力归零: return "体力归零失败";
    case EndCause::健康归零: return "健康归零失败";
    case EndCause::物资归零: return "物资归零失败";
    case EndCause::完成旅程: break;
  }
  return "";
}

constexpr int Hint(rules::首航提示 hint) { return 1 << static_cast<int>(hint); }

// A signed change as a whole number, toward zero, kept inside int (data amounts may be anything).
int Whole(float v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp<double>(v, INT_MIN, INT_MAX));
}

const VoyageEvent* ChangeOf(const VoyageEvents& all, Attribute attribute) {
  for (const VoyageEvent& e : all)
    if (e.kind == Kind::AttributeChanged && e.attribute == attribute) return &e;
  return nullptr;
}

// The console line of each drawn card kind, by 卡片类型.
constexpr const char* kDrawLogs[] = {"获得物资卡",     "获得健康卡",     "获得体力卡", "获得物资措施卡",
                                     "获得健康措施卡", "获得体力措施卡", "获得里程卡A", "获得里程卡B",
                                     "获得里程卡C",    "获得里程卡D",    "获得里程卡E"};

// What the cargo hold's cards say, by 卡片类型 (0..2 the attribute cards, 3..5 the measure cards).
struct CargoTexts {
  const char* missingTip;
  const char* usedTip;  // an attribute card's is followed by the amount it restores
  const char* fullTip;  // attribute cards only
  const char* fullLog;
  const char* extraTip;  // a draw that gave a second card
  std::optional<ValueTip::Anchor> anchor;
};

constexpr CargoTexts kCargo[] = {
    {"缺少物资卡", "物资点数 +", "物资已达到上限", "物资满了", "获得额外物资卡", ValueTip::Anchor::物资文字},
    {"缺少健康卡", "健康点数 +", "健康已达到上限", "健康满了", "获得额外健康卡", ValueTip::Anchor::健康文字},
    {"缺少体力卡", "体力点数 +", "体力已达到上限", "体力满了", "获得额外体力卡", ValueTip::Anchor::体力文字},
    {"缺少补给卡", "解除饥荒事件", "", "", "", std::nullopt},
    {"缺少治疗卡", "解除疾病事件", "", "", "", std::nullopt},
    {"缺少休整卡", "解除风暴事件", "", "", "", std::nullopt},
};

const CargoTexts* CargoOf(卡片类型 card) {
  const int i = static_cast<int>(card);
  return i >= 0 && i <= static_cast<int>(卡片类型::休整卡) ? &kCargo[i] : nullptr;
}

// The talent confirm's label: how many traits are on of the three to choose.
std::string ConfirmLabel(int count) { return "确定选择 " + std::to_string(count) + "/3"; }

void Drawn(const VoyageEvent& e, const VoyageEvents& all, ScreenDirections& out) {
  out.sounds.push_back(音效::游戏按钮音效);
  if (const VoyageEvent* points = ChangeOf(all, Attribute::行动点数))
    out.valueTips.push_back(ValueTip{ValueTip::Anchor::行动点数, Whole(points->change)});
  const int kind = static_cast<int>(e.card);
  if (kind >= 0 && kind < kCardKinds) out.logLines.push_back(kDrawLogs[kind]);
  if (const CargoTexts* cargo = CargoOf(e.card)) {
    if (e.amount > 1 && *cargo->extraTip) out.tips.push_back(QueueTip(cargo->extraTip));
  } else {
    if (const VoyageEvent* mileage = ChangeOf(all, Attribute::里程))
      out.tips.push_back(QueueTip("航行里程 +", Whole(mileage->change)));  // how far the card moved the ship
    // 05 (the rarest) shows picture 0 and its effect, 01 picture 4.
    out.mileagePicture = static_cast<int>(卡片类型::里程卡05) - kind;
    if (e.card == 卡片类型::里程卡05) out.sounds.push_back(音效::UR卡音效);
  }
  if (!out.card) out.card = e.card;
}

// Why a card was refused, as the CardRefused event says it.
enum Refusal { kNoneLeft = 0, kFull = 1, kNothingToCure = 2 };

void Refused(const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
  const CargoTexts* cargo = CargoOf(e.card);
  if (!cargo) return;
  if (e.amount == kFull) {
    out.tips.push_back(QueueTip(cargo->fullTip));
    out.logLines.push_back(cargo->fullLog);
  } else {
    out.tips.push_back(QueueTip(e.amount == kNothingToCure ? "当前没有需要解除的事件" : cargo->missingTip));
  }
  out.sounds.push_back(音效::报错音效);
}

void Used(const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
  const CargoTexts* cargo = CargoOf(e.card);
  if (!cargo) return;
  out.sounds.push_back(音效::使用按钮);
  if (!cargo->anchor) {
    out.tips.push_back(QueueTip(cargo->usedTip));
    return;
  }
  // The card's full amount, even where the bar's maximum cut the gain short.
  out.tips.push_back(QueueTip(cargo->usedTip, e.amount));
  out.valueTips.push_back(ValueTip{*cargo->anchor, e.amount});
}

constexpr Row kTable[] = {
    {Kind::VoyageEntered,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       out.music = Music::选择天赋bgm;
       out.refreshHome = true;
       if (e.amount == 1) out.openStory = true;
     }},
    {Kind::EntryRefused,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) {
       out.tips.push_back(SliderTip("体力不足"));
       out.sounds.push_back(音效::报错音效);
     }},
    // The deal of the talent selection shows it at once; the rewarded re-deal stays where it is.
    {Kind::TraitsDealt,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       if (e.amount != 0) {
         out.sounds.push_back(音效::游戏通用按钮);
         out.确认文字 = ConfirmLabel(0);
         return;
       }
       out.screen = ScreenSwitch{Screen::选择天赋, false, false, {}};
       out.refreshHome = true;
     }},
    {Kind::TraitToggled,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       out.sounds.push_back(音效::游戏通用按钮);
       if (e.amount > 3) {
         out.tips.push_back(SliderTip("请选择3个天赋"));
         out.sounds.push_back(音效::报错音效);
       }
       out.确认文字 = ConfirmLabel(e.amount);
     }},
    {Kind::ConfirmRefused,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) {
       out.sounds.push_back(音效::游戏通用按钮);
       out.tips.push_back(SliderTip("请选择3个天赋"));
     }},
    // Confirmed on the talent screen (a code's traits skip it): the button's press and its label.
    {Kind::TraitsConfirmed,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       if (e.amount == 0) {
         out.sounds.push_back(音效::游戏通用按钮);
         out.确认文字 = ConfirmLabel(0);
       }
       out.screen = ScreenSwitch{Screen::游戏界面, true, false, {AtCover::开始新游戏}};
     }},
    {Kind::VoyageStarted,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) { out.music = Music::游戏背景音乐; }},
    {Kind::VoyageContinued,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) {
       out.mileageMoved = true;
       out.screen = ScreenSwitch{Screen::游戏界面, true, false, {AtCover::修改游戏BGM}};
     }},
    {Kind::CardDrawn, Drawn},
    {Kind::DrawRefused,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) {
       out.sounds.push_back(音效::报错音效);
       out.card = 卡片类型::无行动点;
     }},
    {Kind::CardUsed, Used},
    {Kind::CardRefused, Refused},
    {Kind::AttributeChanged,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       if (e.attribute == Attribute::里程) out.mileageMoved = true;
       if (e.attribute != Attribute::游戏体力) return;
       out.refreshHome = true;
       if (e.change > 0) out.tips.push_back(QueueTip("疲劳值 +1"));
     }},
    // A new or continued voyage's event opens at once; a day's once its transition stands.
    {Kind::EventOpened,
     [](const VoyageEvent& e, const VoyageEvents& all, ScreenDirections& out) {
       if (!all.Has(Kind::DayAdvanced)) out.eventToShow = e.id;
     }},
    {Kind::EventAwaited,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) { out.eventToShow = e.id; }},
    {Kind::EventAnswered,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) { out.sounds.push_back(音效::使用按钮); }},
    {Kind::BoxFound,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) {
       out.sounds.push_back(音效::使用按钮);
       out.tips.push_back(QueueTip("获得体力卡 x3"));
       out.tips.push_back(rules::Tip{rules::Tip::Kind::Queue, "获得健康卡 x3", false, 0, 0.2f});
       out.tips.push_back(rules::Tip{rules::Tip::Kind::Queue, "获得物资卡 x3", false, 0, 0.2f});
     }},
    {Kind::DayAdvanced,
     [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) {
       out.dayTransition = true;
       out.secondHalf = true;
       out.hints |= Hint(rules::首航提示::一天结束);
     }},
    {Kind::CardDrawn, [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) { out.hints |= Hint(rules::首航提示::抽卡); }},
    {Kind::CardUsed, [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) { out.hints |= Hint(rules::首航提示::货仓); }},
    {Kind::EventOpened, [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) { out.hints |= Hint(rules::首航提示::事件); }},
    {Kind::DebuffCaught, [](const VoyageEvent&, const VoyageEvents&, ScreenDirections& out) { out.hints |= Hint(rules::首航提示::危机); }},
    // The end screen comes under the fade and the story after it; a day that ended the voyage
    // shows its transition without the second half.
    {Kind::VoyageEnded,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       if (!e.won) out.logLines.push_back(DefeatLog(e.cause));
       out.screen = ScreenSwitch{Screen::结束界面, true, true, {AtCover::显示结束故事}};
       out.secondHalf = false;
     }},
    {Kind::VoyageScored,
     [](const VoyageEvent& e, const VoyageEvents&, ScreenDirections& out) {
       out.sounds.push_back(e.won ? 音效::游戏成功音效 : 音效::游戏失败音效);
     }},
};

}  // namespace

rules::DebuffPrompt DebuffPromptOf(const VoyageEvent& checked, const DataPool& tables) {
  struct Shown {
    rules::Debuff debuff;
    int tipKey;  // its row of the debuff tip table
    音效 sound;
  };
  static constexpr Shown kOrder[] = {
      {rules::Debuff::疾病, 1, 音效::疾病debuff},
      {rules::Debuff::饥荒, 2, 音效::饥荒debuff},
      {rules::Debuff::风暴, 3, 音效::风暴debuff},
  };
  rules::DebuffPrompt prompt;
  for (const Shown& d : kOrder) {
    const int bit = 1 << static_cast<int>(d.debuff);
    if (!(checked.id & bit)) continue;
    prompt.tips.push_back(tables.ETPool.find(d.tipKey));
    if (checked.amount & bit) {
      prompt.opens = true;
      prompt.sounds.push_back(d.sound);
    }
  }
  return prompt;
}

namespace {

// The end screen's lines from the voyage's tally and score.
rules::EndScreen EndScreenOf(const VoyageEvent& scored, const VoyageEvents& all) {
  rules::EndScreen screen;
  screen.胜利 = scored.won;
  screen.cause = scored.cause;
  const VoyageEvent* tally = all.Find(Kind::VoyageTallied);
  const int days = tally ? tally->id : 0, draws = tally ? tally->amount : 0;
  screen.显示结束语[0] = "历经" + std::to_string(days) + (scored.won ? "天完成了旅程" : "天");
  screen.显示结束语[1] = "抽卡次数：" + std::to_string(draws) + "次";
  screen.显示结束语[2] = "游戏积分：" + std::to_string(scored.id);
  screen.显示结束语[3] = "获得技能点：" + std::to_string(scored.amount);
  return screen;
}

}  // namespace

ScreenDirections DirectionsOf(const VoyageEvents& events, const DataPool& tables) {
  ScreenDirections out;
  for (const VoyageEvent& e : events)
    for (const Row& row : kTable)
      if (row.kind == e.kind) row.direct(e, events, out);
  // The texts the tables write, after the table's own tips.
  for (const VoyageEvent& e : events) {
    switch (e.kind) {
      case Kind::EventAnswered:
        if (const Events_Data* answered = tables.EDPool.find(e.id)) {
          // An effect that does nothing has no text, and shows no tip.
          const rules::Tip tip = rules::事件效果提示(*answered, e.amount == 1);
          if (*tip.text) out.tips.push_back(tip);
        }
        break;
      case Kind::DebuffsChecked: out.prompt = DebuffPromptOf(e, tables); break;
      case Kind::VoyageScored: out.endScreen = EndScreenOf(e, events); break;
      case Kind::VictoryStory:
        if (out.endScreen)
          out.endScreen->story = e.amount == 1 ? rules::EndScreen::Story::成功故事 : rules::EndScreen::Story::超时故事;
        break;
      default: break;
    }
  }
  return out;
}

ScreenSwitch StartOver() { return ScreenSwitch{Screen::首界面, true, false, {AtCover::进入游戏}}; }

}  // namespace game
