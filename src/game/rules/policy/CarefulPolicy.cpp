#include "game/rules/policy/CarefulPolicy.h"

#include <algorithm>
#include <numeric>

#include "game/rules/VoyageRules.h"

namespace rules {

namespace {

// How much an event choice helps (positive) or hurts (negative), roughly in attribute points.
int ChoiceValue(int type, int x, int y) {
  if (type == 1 && x >= 1 && x <= 3) return y;
  if (type == 1 && x == 4) return y / 2;
  if (type == 2 && x >= 1 && x <= 6) return 7 * y;
  if (type == 3 && x >= 1 && x <= 3) return -30;
  return 0;
}

struct Attribute {
  int VoyageState::*value;
  float VoyageState::*maximum;
  int VoyageState::*amount;
  int VoyageState::*dailyLoss;
};

constexpr Attribute kAttributes[] = {
    {&VoyageState::物资, &VoyageState::物资上限, &VoyageState::物资卡恢复点数, &VoyageState::每日物资减少},
    {&VoyageState::健康, &VoyageState::健康上限, &VoyageState::健康卡恢复点数, &VoyageState::每日健康减少},
    {&VoyageState::体力, &VoyageState::体力上限, &VoyageState::体力卡恢复点数, &VoyageState::每日体力减少},
};

constexpr bool VoyageState::*kDebuffOfMeasure[] = {&VoyageState::物资Debuff, &VoyageState::健康Debuff,
                                                   &VoyageState::体力Debuff};

}  // namespace

std::array<int, 3> CarefulPolicy::ChooseTraits(const VoyageState& s, const DataPool&) {
  std::array<int, 4> order{0, 1, 2, 3};
  // The rarity is the id's remainder by four; rarer first, the earlier offer on a tie.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return s.天赋候选[a] % 4 > s.天赋候选[b] % 4; });
  return {order[0], order[1], order[2]};
}

bool CarefulPolicy::ChooseOption(const VoyageState&, const Events_Data& e) {
  return ChoiceValue(e.select_1_type, e.val1_x, e.val1_y) >=
         ChoiceValue(e.select_2_type, e.val2_x, e.val2_y);
}

VoyagePolicy::Action CarefulPolicy::NextAction(const VoyageState& s, const DataPool&) {
  using Kind = Action::Kind;
  for (int i = 0; i < 3; ++i) {
    if (s.*kDebuffOfMeasure[i] && *货仓数量(s, 3 + i) > 0) return {Kind::UseCard, 3 + i};
  }
  for (int i = 0; i < 3; ++i) {
    const Attribute& a = kAttributes[i];
    if (*货仓数量(s, i) < 1) continue;
    const int value = s.*a.value;
    const bool noWaste = value + s.*a.amount <= s.*a.maximum;
    const bool low = value <= 2 * (s.*a.dailyLoss + 4);
    if (noWaste || (low && value < s.*a.maximum)) return {Kind::UseCard, i};
  }
  if (s.宝箱天数 == 0) return {Kind::OpenBox, 0};
  if (s.行动点数 >= s.抽卡消耗) return {Kind::Draw, 0};
  return {Kind::NextDay, 0};
}

}  // namespace rules
