#include "game/rules/policy/CarefulPolicy.h"

#include <algorithm>

#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PolicyHelpers.h"

namespace rules {

std::array<int, 3> CarefulPolicy::ChooseTraits(const VoyageState& s, const DataPool&) {
  std::array<int, 4> order{0, 1, 2, 3};
  // Rarer first, the earlier offer on a tie.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return RarityOfTrait(s.天赋候选[a]) > RarityOfTrait(s.天赋候选[b]);
  });
  return {order[0], order[1], order[2]};
}

bool CarefulPolicy::ChooseOption(const VoyageState&, const Events_Data& e) {
  return OptionOneIsBetter(e, true);
}

namespace {

// Attribute card i's choice; a template so the fields are known where the policy runs once per
// action of every simulated voyage.
template <int i>
bool UsesMeasure(const VoyageState& s) {
  return s.*kCardAttributes[i].debuff && *货仓数量(s, kMeasureCardOffset + i) > 0;
}

template <int i>
bool UsesAttributeCard(const VoyageState& s) {
  constexpr const CardAttribute& a = kCardAttributes[i];
  if (*货仓数量(s, i) < 1) return false;
  const int value = s.*a.value;
  const bool noWaste = value + s.*a.amount <= s.*a.maximum;
  const bool low = value <= 2 * (s.*a.dailyLoss + 4);
  return noWaste || (low && value < s.*a.maximum);
}

}  // namespace

VoyagePolicy::Action CarefulPolicy::NextAction(const VoyageState& s, const DataPool&) {
  using Kind = Action::Kind;
  if (UsesMeasure<0>(s)) return {Kind::UseCard, kMeasureCardOffset + 0};
  if (UsesMeasure<1>(s)) return {Kind::UseCard, kMeasureCardOffset + 1};
  if (UsesMeasure<2>(s)) return {Kind::UseCard, kMeasureCardOffset + 2};
  if (UsesAttributeCard<0>(s)) return {Kind::UseCard, 0};
  if (UsesAttributeCard<1>(s)) return {Kind::UseCard, 1};
  if (UsesAttributeCard<2>(s)) return {Kind::UseCard, 2};
  if (s.宝箱天数 == 0) return {Kind::OpenBox, 0};
  if (s.行动点数 >= s.抽卡消耗) return {Kind::Draw, 0};
  return {Kind::NextDay, 0};
}

}  // namespace rules
