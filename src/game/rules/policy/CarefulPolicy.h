// A careful player: cures every debuff it can, uses an attribute card when it would not waste
// any of it or when the attribute runs low, draws while it has points, opens the reward box,
// takes the three rarest offers and the event option that costs least.
#pragma once

#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PolicyHelpers.h"
#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

class CarefulPolicy final : public VoyagePolicy {
 public:
  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) override;
  bool ChooseOption(const VoyageState& s, const Events_Data& event) override;
  // Here rather than in the .cpp: it runs once per action of every simulated voyage, and a
  // caller that knows the policy's type gets it inlined.
  Action NextAction(const VoyageState& s, const DataPool&) override {
    using Kind = Action::Kind;
    if (s.物资Debuff || s.健康Debuff || s.体力Debuff) {
      if (UsesMeasure<0>(s)) return {Kind::UseCard, kMeasureCardOffset + 0};
      if (UsesMeasure<1>(s)) return {Kind::UseCard, kMeasureCardOffset + 1};
      if (UsesMeasure<2>(s)) return {Kind::UseCard, kMeasureCardOffset + 2};
    }
    if (UsesAttributeCard<0>(s)) return {Kind::UseCard, 0};
    if (UsesAttributeCard<1>(s)) return {Kind::UseCard, 1};
    if (UsesAttributeCard<2>(s)) return {Kind::UseCard, 2};
    if (s.宝箱天数 == 0) return {Kind::OpenBox, 0};
    if (s.行动点数 >= s.抽卡消耗) return {Kind::Draw, 0};
    return {Kind::NextDay, 0};
  }

 private:
  // Attribute card i's choice; templates so the fields are known at compile time.
  template <int i>
  static bool UsesMeasure(const VoyageState& s) {
    return s.*kCardAttributes[i].debuff && *货仓数量(s, kMeasureCardOffset + i) > 0;
  }

  template <int i>
  static bool UsesAttributeCard(const VoyageState& s) {
    constexpr const CardAttribute& a = kCardAttributes[i];
    if (*货仓数量(s, i) < 1) return false;
    const int value = s.*a.value;
    const bool noWaste = value + s.*a.amount <= s.*a.maximum;
    const bool low = value <= 2 * (s.*a.dailyLoss + 4);
    return noWaste || (low && value < s.*a.maximum);
  }
};

}  // namespace rules
