// Events of the voyage: opening one, answering it, and the tips of its options. (The debuff prompt
// that follows an answer or a quiet day is inline in VoyageRules.h.)
#include "game/rules/RulesDetail.h"
#include "game/rules/Vocabulary.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/VoyageSave.h"

namespace rules {

using namespace detail;

namespace {

// One option of an event cut down to three numbers: `type` picks the family (1 attribute, 2 card
// count, 3 debuff), `x` the member of it, `y` the amount. ApplyEffect and EffectTip decode the
// same triple separately, so a new value must go into both.
struct Choice {
  int type;
  int x;
  int y;
};

Choice ChoiceOf(const Events_Data& e, bool 选一) {
  return 选一 ? Choice{e.select_1_type, e.val1_x, e.val1_y} : Choice{e.select_2_type, e.val2_x, e.val2_y};
}

// Types 1 and 2 only pick a target and share the one Add at the end; type 3 sets a flag and
// ignores `y`. An unknown type or `x` changes nothing. {1, 2, -15} with 体力 at 10 leaves -5.
void ApplyEffect(VoyageState& s, Choice ch) {
  int* target = nullptr;
  if (ch.type == 1) {
    switch (ch.x) {
      case 1: target = &s.健康; break;
      case 2: target = &s.体力; break;
      case 3: target = &s.物资; break;
      case 4: target = &s.行动点数; break;
    }
  } else if (ch.type == 2) {
    switch (ch.x) {
      case 1: target = &s.拥有健康卡; break;
      case 2: target = &s.拥有体力卡; break;
      case 3: target = &s.拥有物资卡; break;
      case 4: target = &s.拥有健康措施卡; break;
      case 5: target = &s.拥有体力措施卡; break;
      case 6: target = &s.拥有物资措施卡; break;
    }
  } else if (ch.type == 3) {
    switch (ch.x) {
      case 1: s.健康Debuff = true; break;
      case 2: s.体力Debuff = true; break;
      case 3: s.物资Debuff = true; break;
    }
  }
  // No clamp: an attribute may pass its bar maximum or fall below zero.
  if (target) *target = Add(*target, ch.y);
}

// The tip summing up a choice; an empty text when the choice does nothing.
Tip EffectTip(Choice ch) {
  static constexpr const char* kValues[] = {"健康值 ", "体力值 ", "物资值 "};
  static constexpr const char* kCards[] = {"获得健康卡 +", "获得体力卡 +", "获得物资卡 +",
                                           "获得治疗卡 +", "获得休整卡 +", "获得补给卡 +"};
  static constexpr const char* kDebuffs[] = {"获得疾病事件", "获得风暴事件", "获得饥荒事件"};
  if (ch.type == 1 && ch.x >= 1 && ch.x <= 3) {
    Tip tip = QueueTip(kValues[ch.x - 1], ch.y);
    tip.plusSign = true;
    return tip;
  }
  // The text carries the plus here, so plusSign stays off: 5 reads "行动点数 +5", and -5 brings its
  // own minus.
  if (ch.type == 1 && ch.x == 4) return QueueTip(ch.y > 0 ? "行动点数 +" : "行动点数 ", ch.y);
  if (ch.type == 2 && ch.x >= 1 && ch.x <= 6) return QueueTip(kCards[ch.x - 1], ch.y);
  if (ch.type == 3 && ch.x >= 1 && ch.x <= 3) return QueueTip(kDebuffs[ch.x - 1]);
  return QueueTip("");
}

}  // namespace

void 显示事件(VoyageState& s, int eventId) {
  s.事件解决 = false;
  s.当前事件 = eventId;
}

// An id that is not in the table returns before anything is changed, reported or saved.
Outcome 选项使用(VoyageState& s, VoyageContext& c, bool 选一) {
  Outcome out(c.reported);
  const Events_Data* event = c.data.EDPool.find(s.当前事件);
  if (!event) return out;
  const Choice choice = ChoiceOf(*event, 选一);
  out.events.push_back(events::WithId(VoyageEvent::Kind::EventAnswered, s.当前事件, 选一 ? 1 : 2));
  // Must be taken before ApplyEffect, since ReportChanges compares the state with this copy.
  const Watched before = Watched::Of(s, out.events);
  ApplyEffect(s, choice);
  before.ReportChanges(s, out.events);
  out.events.push_back(显示提示(s));
  // Set before the save, so the state handed to it already counts the event as answered.
  s.事件解决 = true;
  储存游戏进度(s, c);
  判断游戏结束(s, c, out);
  return out;
}

Tip 事件效果提示(const Events_Data& 事件, bool 选一) { return EffectTip(ChoiceOf(事件, 选一)); }

std::string 事件效果文字(const Events_Data& 事件, bool 选一) { return 事件效果提示(事件, 选一).Text(); }

// Empty for options that give an attribute or a debuff.
std::string 事件所得卡片文字(const Events_Data& 事件, bool 选一) {
  const Choice choice = ChoiceOf(事件, 选一);
  return choice.type == 2 ? EffectTip(choice).Text() : std::string();
}

const std::string& 事件结果文字(const Events_Data& 事件, bool 选一) {
  return 选一 ? 事件.select_1_desc : 事件.select_2_desc;
}

}  // namespace rules
