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

}  // namespace

Outcome 使用卡片(VoyageState& s, VoyageContext& c, int 卡编号) {
  Outcome out(c.reported);
  int* count = 货仓数量(s, 卡编号);
  if (!count) {
    储存游戏进度(s, c);
    return out;
  }
  if (卡编号 < 3) {
    const AttributeUse& card = kAttributeCards[卡编号];
    int& attribute = s.*card.attribute;
    const float maximum = s.*card.maximum;
    if (maximum == static_cast<float>(attribute)) {
      // Full: refused without spending or saving anything.
      out.events.push_back(events::Card(VoyageEvent::Kind::CardRefused, static_cast<卡片类型>(卡编号), kFull));
      return out;
    }
    if (*count < 1) {
      Refuse(s, c, out, 卡编号, kNoneLeft);
      return out;
    }
    const int amount = s.*card.amount;
    *count -= 1;
    // The event carries the card's full amount, which the bar's maximum may cut short.
    out.events.push_back(events::Card(VoyageEvent::Kind::CardUsed, static_cast<卡片类型>(卡编号), amount));
    const Watched before = Watched::Of(s, out.events);
    attribute = std::min(Add(attribute, amount), Trunc(maximum));
    before.ReportChanges(s, out.events);
  } else {
    const MeasureUse& card = kMeasureCards[卡编号 - 3];
    if (!(s.*card.debuff)) {
      Refuse(s, c, out, 卡编号, kNothingToCure);
      return out;
    }
    if (*count < 1) {
      Refuse(s, c, out, 卡编号, kNoneLeft);
      return out;
    }
    *count -= 1;
    out.events.push_back(events::Card(VoyageEvent::Kind::CardUsed, static_cast<卡片类型>(卡编号)));
    const Watched before = Watched::Of(s, out.events);
    s.*card.debuff = false;
    before.ReportChanges(s, out.events);
    s.解决事件次数 = Add(s.解决事件次数, 1);
    CountUp(c, card.counter);
  }
  储存游戏进度(s, c);
  return out;
}

}  // namespace rules
