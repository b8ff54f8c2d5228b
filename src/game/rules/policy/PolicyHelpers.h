// What the built-in policies look at: the three attribute cards with their attribute, bar and
// daily loss, the debuff each measure card cures, and how much an event option is worth.
#pragma once

#include "game/rules/VoyageState.h"
#include "progression/data/DataRecords.h"

namespace rules {

// Cargo index 0..2 (supplies, health, physique card): what the card refills and by how much.
struct CardAttribute {
  int VoyageState::*value;
  float VoyageState::*maximum;
  int VoyageState::*amount;
  int VoyageState::*dailyLoss;
  int VoyageState::*debuffLoss;
  bool VoyageState::*debuff;
};

inline constexpr CardAttribute kCardAttributes[] = {
    {&VoyageState::物资, &VoyageState::物资上限, &VoyageState::物资卡恢复点数, &VoyageState::每日物资减少,
     &VoyageState::物资Debuff额外减少, &VoyageState::物资Debuff},
    {&VoyageState::健康, &VoyageState::健康上限, &VoyageState::健康卡恢复点数, &VoyageState::每日健康减少,
     &VoyageState::健康Debuff额外减少, &VoyageState::健康Debuff},
    {&VoyageState::体力, &VoyageState::体力上限, &VoyageState::体力卡恢复点数, &VoyageState::每日体力减少,
     &VoyageState::体力Debuff额外减少, &VoyageState::体力Debuff},
};

// Cargo index 3 + i cures the debuff of attribute card i.
inline constexpr int kMeasureCardOffset = 3;

// What the next day advance takes from attribute card i's attribute.
inline int LossTomorrow(const VoyageState& s, const CardAttribute& a) {
  return s.*a.dailyLoss + (s.*a.debuff ? s.*a.debuffLoss : 0);
}

// How much an event option helps (positive) or hurts (negative), roughly in attribute points.
// A debuff costs a careful player about 30 points; a reckless one does not see it coming.
inline int ChoiceValue(int type, int x, int y, bool fearDebuffs) {
  if (type == 1 && x >= 1 && x <= 3) return y;
  if (type == 1 && x == 4) return y / 2;
  if (type == 2 && x >= 1 && x <= 6) return 7 * y;
  if (type == 3 && x >= 1 && x <= 3) return fearDebuffs ? -30 : 0;
  return 0;
}

// True when option one is worth at least as much as option two.
inline bool OptionOneIsBetter(const Events_Data& e, bool fearDebuffs) {
  return ChoiceValue(e.select_1_type, e.val1_x, e.val1_y, fearDebuffs) >=
         ChoiceValue(e.select_2_type, e.val2_x, e.val2_y, fearDebuffs);
}

}  // namespace rules
