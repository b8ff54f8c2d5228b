// The cargo hold: using attribute cards and measure cards, and the refusals.
#include <algorithm>

#include "game/rules/RulesDetail.h"
#include "game/rules/Vocabulary.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/VoyageSave.h"

namespace rules {

using namespace detail;

namespace {

struct AttributeUse {
  int VoyageState::*attribute;
  float VoyageState::*maximum;
  int VoyageState::*amount;
};

constexpr AttributeUse kAttributeCards[] = {
    {&VoyageState::物资, &VoyageState::物资上限, &VoyageState::物资卡恢复点数},
    {&VoyageState::健康, &VoyageState::健康上限, &VoyageState::健康卡恢复点数},
    {&VoyageState::体力, &VoyageState::体力上限, &VoyageState::体力卡恢复点数},
};

struct MeasureUse {
  bool VoyageState::*debuff;
  Counter counter;
};

// Cargo index 3 + i is measure card i.
constexpr int kMeasureOffset = 3;

constexpr MeasureUse kMeasureCards[] = {
    {&VoyageState::物资Debuff, Counter::解除饥荒},
    {&VoyageState::健康Debuff, Counter::解除疾病},
    {&VoyageState::体力Debuff, Counter::解除风暴},
};

// Why a card was refused, as the CardRefused event says it.
enum Refusal { kNoneLeft = 0, kFull = 1, kNothingToCure = 2 };

void Refuse(VoyageState& s, VoyageContext& c, Outcome& out, int 卡编号, Refusal why) {
  out.events.push_back(events::Card(VoyageEvent::Kind::CardRefused, static_cast<卡片类型>(卡编号), why));
  储存游戏进度(s, c);
}

// Attribute card `i`: refused when its bar is full or none is left; otherwise one is spent and
// the attribute rises by its amount, up to the bar.
template <int i>
void UseAttributeCard(VoyageState& s, VoyageContext& c, Outcome& out) {
  constexpr AttributeUse card = kAttributeCards[i];
  int& count = *货仓数量(s, i);
  int& attribute = s.*card.attribute;
  const float maximum = s.*card.maximum;
  if (maximum == static_cast<float>(attribute)) {
    // Full: refused without spending or saving anything.
    out.events.push_back(events::Card(VoyageEvent::Kind::CardRefused, static_cast<卡片类型>(i), kFull));
    return;
  }
  if (count < 1) {
    Refuse(s, c, out, i, kNoneLeft);
    return;
  }
  const int amount = s.*card.amount;
  count -= 1;
  // The event carries the card's full amount, which the bar's maximum may cut short.
  out.events.push_back(events::Card(VoyageEvent::Kind::CardUsed, static_cast<卡片类型>(i), amount));
  Watched::Around(s, out.events, [&] { attribute = std::min(Add(attribute, amount), Trunc(maximum)); });
  储存游戏进度(s, c);
}

// Measure card `i` (cargo index 3 + i): refused without its debuff or when none is left;
// otherwise one is spent and the debuff cured.
template <int i>
void UseMeasureCard(VoyageState& s, VoyageContext& c, Outcome& out) {
  constexpr MeasureUse card = kMeasureCards[i];
  constexpr int 卡编号 = kMeasureOffset + i;
  int& count = *货仓数量(s, 卡编号);
  if (!(s.*card.debuff)) {
    Refuse(s, c, out, 卡编号, kNothingToCure);
    return;
  }
  if (count < 1) {
    Refuse(s, c, out, 卡编号, kNoneLeft);
    return;
  }
  count -= 1;
  out.events.push_back(events::Card(VoyageEvent::Kind::CardUsed, static_cast<卡片类型>(卡编号)));
  Watched::Around(s, out.events, [&] { s.*card.debuff = false; });
  s.解决事件次数 = Add(s.解决事件次数, 1);
  CountUp(c, card.counter);
  储存游戏进度(s, c);
}

}  // namespace

// A case for each card, so that each knows its fields at compile time: the simulator uses
// a card about four times a day.
Outcome 使用卡片(VoyageState& s, VoyageContext& c, int 卡编号) {
  Outcome out(c.reported);
  switch (卡编号) {
    case 0: UseAttributeCard<0>(s, c, out); break;
    case 1: UseAttributeCard<1>(s, c, out); break;
    case 2: UseAttributeCard<2>(s, c, out); break;
    case 3: UseMeasureCard<0>(s, c, out); break;
    case 4: UseMeasureCard<1>(s, c, out); break;
    case 5: UseMeasureCard<2>(s, c, out); break;
    default: 储存游戏进度(s, c); break;
  }
  return out;
}

}  // namespace rules
