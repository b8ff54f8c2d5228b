// The words the rules share with the data, the saves and the data checker, in one place: the
// constants the rules read (with the values the rules work with), the order of the draw weights,
// the achievement counters the rules write, and the selectors of event effects and traits.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <string_view>

#include "game/rules/Outcome.h"
#include "game/rules/VoyageState.h"
#include "progression/data/CounterKeys.h"

namespace rules {

struct ConstantKey {
  const char* key;
  int min;  // the smallest and largest value the rules work with
  int max;
};

// Every constant the rules read.
inline constexpr std::array<ConstantKey, 42> kConstantKeys = {{
    {"Time_Init_Day", 0, INT_MAX},
    {"Purpose_Init_Explore", 0, 9999},
    {"Purpose_Max_Explore", 1, INT_MAX},
    {"Att_Init_Physique", 1, INT_MAX},
    {"Att_Init_Health", 1, INT_MAX},
    {"Att_Init_Supplies", 1, INT_MAX},
    {"Res_Init_Action_Val", 0, INT_MAX},
    {"Res_Add_Every_Action", 0, INT_MAX},
    {"Gamble_Cost", 1, INT_MAX},
    {"Fixed_Periodicity_mini_Physique", 0, 10000},
    {"Fixed_Periodicity_mini_Health", 0, 10000},
    {"Fixed_Periodicity_mini_Supplies", 0, 10000},
    {"Card_Physique_Recover", 1, INT_MAX},
    {"Card_Health_Recover", 1, INT_MAX},
    {"Card_Supplies_Recover", 1, INT_MAX},
    {"Card_Probability_Supplies", 0, 10000},
    {"Card_Probability_Health", 0, 10000},
    {"Card_Probability_Physique", 0, 10000},
    {"Card_Probability_Supplies_Event", 0, 10000},
    {"Card_Probability_Health_Event", 0, 10000},
    {"Card_Probability_Physique_Event", 0, 10000},
    {"Card_Probability_Explore_01", 0, 10000},
    {"Card_Probability_Explore_02", 0, 10000},
    {"Card_Probability_Explore_03", 0, 10000},
    {"Card_Probability_Explore_04", 0, 10000},
    {"Card_Probability_Explore_05", 0, 10000},
    {"Card_Restores_Explore_01", 1, INT_MAX},
    {"Card_Restores_Explore_02", 1, INT_MAX},
    {"Card_Restores_Explore_03", 1, INT_MAX},
    {"Card_Restores_Explore_04", 1, INT_MAX},
    {"Card_Restores_Explore_05", 1, INT_MAX},
    {"Eve_Physique_Percent", 0, 10000},
    {"Eve_Health_Percent", 0, 10000},
    {"Eve_Supplies_Percent", 0, 10000},
    {"Debuff_Periodicity_mini_Physique", 0, INT_MAX},
    {"Debuff_Periodicity_mini_Health", 0, INT_MAX},
    {"Debuff_Periodicity_mini_Supplies", 0, INT_MAX},
    {"Awards_box_Refresh_Time", 1, INT_MAX},
    {"Awards_box_Cancellation_Time", 0, INT_MAX},
    {"Skill_Point_Obtain", 1, INT_MAX},
    {"Skill_Point_Success", 0, INT_MAX},
    {"Skill_Point_Ad_Obtain", 1, INT_MAX},
}};

// A constant a new voyage copies into a field (int fields, or float fields for the weights).
struct ConstantField {
  const char* key;
  int VoyageState::*intField;
  float VoyageState::*floatField;
};

// The constants of a new voyage, in the order they are read.
inline constexpr std::array<ConstantField, 31> kNewVoyageConstants = {{
    {"Time_Init_Day", &VoyageState::游戏天数, nullptr},
    {"Card_Probability_Supplies", nullptr, &VoyageState::物资卡概率},
    {"Card_Probability_Health", nullptr, &VoyageState::健康卡概率},
    {"Card_Probability_Physique", nullptr, &VoyageState::体力卡概率},
    {"Card_Probability_Supplies_Event", nullptr, &VoyageState::物资措施卡概率},
    {"Card_Probability_Health_Event", nullptr, &VoyageState::健康措施卡概率},
    {"Card_Probability_Physique_Event", nullptr, &VoyageState::体力措施卡概率},
    {"Card_Probability_Explore_01", nullptr, &VoyageState::里程卡01概率},
    {"Card_Probability_Explore_02", nullptr, &VoyageState::里程卡02概率},
    {"Card_Probability_Explore_03", nullptr, &VoyageState::里程卡03概率},
    {"Card_Probability_Explore_04", nullptr, &VoyageState::里程卡04概率},
    {"Card_Probability_Explore_05", nullptr, &VoyageState::里程卡05概率},
    {"Fixed_Periodicity_mini_Physique", &VoyageState::每日体力减少, nullptr},
    {"Fixed_Periodicity_mini_Health", &VoyageState::每日健康减少, nullptr},
    {"Fixed_Periodicity_mini_Supplies", &VoyageState::每日物资减少, nullptr},
    {"Purpose_Init_Explore", nullptr, &VoyageState::里程},
    {"Purpose_Max_Explore", &VoyageState::最大里程, nullptr},
    {"Res_Init_Action_Val", &VoyageState::行动点数, nullptr},
    {"Gamble_Cost", &VoyageState::抽卡消耗, nullptr},
    {"Res_Add_Every_Action", &VoyageState::每日行动恢复, nullptr},
    {"Card_Physique_Recover", &VoyageState::体力卡恢复点数, nullptr},
    {"Card_Health_Recover", &VoyageState::健康卡恢复点数, nullptr},
    {"Card_Supplies_Recover", &VoyageState::物资卡恢复点数, nullptr},
    {"Debuff_Periodicity_mini_Physique", &VoyageState::体力Debuff额外减少, nullptr},
    {"Debuff_Periodicity_mini_Supplies", &VoyageState::物资Debuff额外减少, nullptr},
    {"Debuff_Periodicity_mini_Health", &VoyageState::健康Debuff额外减少, nullptr},
    {"Eve_Physique_Percent", nullptr, &VoyageState::体力Debuff概率},
    {"Eve_Supplies_Percent", nullptr, &VoyageState::物资Debuff概率},
    {"Eve_Health_Percent", nullptr, &VoyageState::健康Debuff概率},
    {"Awards_box_Refresh_Time", &VoyageState::宝箱天数, nullptr},
    {"Awards_box_Cancellation_Time", &VoyageState::宝箱消失天数, nullptr},
}};

// Where `key` sits in kNewVoyageConstants (a key not there does not compile where it is constant).
consteval std::size_t NewVoyageConstant(std::string_view key) {
  for (std::size_t i = 0; i < kNewVoyageConstants.size(); ++i)
    if (key == kNewVoyageConstants[i].key) return i;
  throw "not a constant of a new voyage";
}

// One step of the draw walk: the weight field, its constant, the card it gives.
struct DrawWeight {
  float VoyageState::*weight;
  const char* constantKey;
  卡片类型 card;
};

// The order the draw walks; a draw that passes all ten is mileage card 01.
inline constexpr std::array<DrawWeight, 10> kDrawOrder = {{
    {&VoyageState::物资卡概率, "Card_Probability_Supplies", 卡片类型::物资卡},
    {&VoyageState::健康卡概率, "Card_Probability_Health", 卡片类型::健康卡},
    {&VoyageState::体力卡概率, "Card_Probability_Physique", 卡片类型::体力卡},
    {&VoyageState::物资措施卡概率, "Card_Probability_Supplies_Event", 卡片类型::补给卡},
    {&VoyageState::健康措施卡概率, "Card_Probability_Health_Event", 卡片类型::治疗卡},
    {&VoyageState::体力措施卡概率, "Card_Probability_Physique_Event", 卡片类型::休整卡},
    {&VoyageState::里程卡05概率, "Card_Probability_Explore_05", 卡片类型::里程卡05},
    {&VoyageState::里程卡04概率, "Card_Probability_Explore_04", 卡片类型::里程卡04},
    {&VoyageState::里程卡03概率, "Card_Probability_Explore_03", 卡片类型::里程卡03},
    {&VoyageState::里程卡02概率, "Card_Probability_Explore_02", 卡片类型::里程卡02},
}};

// Achievement counters by number (progression/data/CounterKeys.h); the voyage writes a dozen.
using ::Counter;

// Event effects: type 1 changes a value, type 2 adds cards, type 3 starts a debuff.
// The highest selector x each type acts on (0: the type does nothing).
constexpr int EventSelectors(int type) {
  switch (type) {
    case 1: return 4;
    case 2: return 6;
    case 3: return 3;
    default: return 0;
  }
}

// Traits: the highest selector val_1 a trait type acts on; -1 when any selector works, 0 when the
// type does nothing.
constexpr int TraitSelectors(int type) {
  if (type == 1) return 4;
  if (type >= 2 && type <= 5) return 3;
  if (type >= 6 && type <= 9) return -1;
  return 0;
}

}  // namespace rules
