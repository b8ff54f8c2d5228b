/*
 * Gathers the moves open in the current state into a small array and picks one with its own
 * generator. The choices of traits and options come from the same generator, so the order of calls
 * decides the results for a given seed.
 */
#include "game/rules/policy/RandomPolicy.h"

#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PolicyHelpers.h"

namespace rules {

std::array<int, 3> RandomPolicy::ChooseTraits(const VoyageState&, const DataPool&) {
  // Leave one of the four offers out.
  const int left = _random.Int(0, 4);
  std::array<int, 3> chosen{};
  // k moves on only for a kept offer: with left = 1 the result is 0, 2, 3.
  for (int i = 0, k = 0; i < 4; ++i) {
    if (i != left) chosen[k++] = i;
  }
  return chosen;
}

bool RandomPolicy::ChooseOption(const VoyageState&, const Events_Data&) { return _random.Int(0, 2) == 0; }

VoyagePolicy::Action RandomPolicy::NextAction(const VoyageState& s, const DataPool&) {
  using Kind = Action::Kind;
  // Room for the largest case: three general moves plus two cards for each of three attributes.
  Action moves[9];
  int count = 0;
  moves[count++] = {Kind::NextDay, 0};
  if (s.行动点数 >= s.抽卡消耗) moves[count++] = {Kind::Draw, 0};
  if (s.宝箱天数 == 0) moves[count++] = {Kind::OpenBox, 0};
  for (int i = 0; i < 3; ++i) {
    const CardAttribute& a = kCardAttributes[i];
    if (*货仓数量(s, i) > 0 && s.*a.value != s.*a.maximum) moves[count++] = {Kind::UseCard, i};
    const int measure = kMeasureCardOffset + i;
    if (*货仓数量(s, measure) > 0 && s.*a.debuff) moves[count++] = {Kind::UseCard, measure};
  }
  return moves[_random.Int(0, count)];
}

}  // namespace rules
