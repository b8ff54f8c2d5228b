/*
 * Works through fixed priorities on each call: a refill that tomorrow's loss makes urgent, then
 * the box, then a draw, then the end of the day.
 */
#include "game/rules/policy/RecklessPolicy.h"

#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PolicyHelpers.h"

namespace rules {

std::array<int, 3> RecklessPolicy::ChooseTraits(const VoyageState&, const DataPool&) { return {0, 1, 2}; }

bool RecklessPolicy::ChooseOption(const VoyageState&, const Events_Data& e) {
  return OptionOneIsBetter(e, false);
}

VoyagePolicy::Action RecklessPolicy::NextAction(const VoyageState& s, const DataPool&) {
  using Kind = Action::Kind;
  for (int i = 0; i < 3; ++i) {
    const CardAttribute& a = kCardAttributes[i];
    // Reaching zero counts as death: a value of 10 with a daily loss of 6 and a debuff loss of 4
    // is urgent, 11 is not.
    const bool diesTomorrow = s.*a.value <= LossTomorrow(s, a);
    if (diesTomorrow && *货仓数量(s, i) > 0 && s.*a.value < s.*a.maximum) return {Kind::UseCard, i};
  }
  if (s.宝箱天数 == 0) return {Kind::OpenBox, 0};
  if (s.行动点数 >= s.抽卡消耗) return {Kind::Draw, 0};
  return {Kind::NextDay, 0};
}

}  // namespace rules
