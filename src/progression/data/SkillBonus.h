// The fifteen bonus values of the skill tree that a voyage reads, under their own names, and
// which skill type and attribute sets each. The skill-tree model holds them; the voyage rules
// read them at the moment of use; the data checker uses the table to know which nodes mean
// something.
#pragma once

#include <array>

struct SkillBonus {
  float 额外物资卡概率 = 0;  // percent chance of one extra card of the kind drawn
  float 额外健康卡概率 = 0;
  float 额外体力卡概率 = 0;
  int 健康消耗减少 = 0;  // added to the daily loss, sign included
  int 体力消耗减少 = 0;
  int 物资消耗减少 = 0;
  int 额外行动点 = 0;  // action points added every day
  float 减少物资debuff概率 = 0;  // added to the daily debuff weight, sign included
  float 减少健康debuff概率 = 0;
  float 减少体力debuff概率 = 0;
  float 里程01增加 = 0;  // mileage added to each mileage card
  float 里程02增加 = 0;
  float 里程03增加 = 0;
  float 里程04增加 = 0;
  float 里程05增加 = 0;
};

// One bonus value: the skill type and attribute whose levels set it (attribute 0: type 3 takes
// any attribute), its name, the member (exactly one of the two is set) and the member of the
// progression save "Save" that holds it.
struct SkillBonusField {
  int type;
  int attribute;
  const char* name;
  float SkillBonus::*floatMember;
  int SkillBonus::*intMember;
  const char* saveMember;
};

// In the order of the progression save's members.
inline constexpr std::array<SkillBonusField, 15> kSkillBonusFields = {{
    {1, 3, "额外物资卡概率", &SkillBonus::额外物资卡概率, nullptr, "Probability_Supplies"},
    {1, 1, "额外健康卡概率", &SkillBonus::额外健康卡概率, nullptr, "Probability_Health"},
    {1, 2, "额外体力卡概率", &SkillBonus::额外体力卡概率, nullptr, "Probability_Physique"},
    {2, 1, "健康消耗减少", nullptr, &SkillBonus::健康消耗减少, "Fixed_Periodicity_mini_Health"},
    {2, 2, "体力消耗减少", nullptr, &SkillBonus::体力消耗减少, "Fixed_Periodicity_mini_Physique"},
    {2, 3, "物资消耗减少", nullptr, &SkillBonus::物资消耗减少, "Fixed_Periodicity_mini_Supplies"},
    {3, 0, "额外行动点", nullptr, &SkillBonus::额外行动点, "Every_Action"},
    {4, 3, "减少物资debuff概率", &SkillBonus::减少物资debuff概率, nullptr, "Eve_Supplies_Percent"},
    {4, 1, "减少健康debuff概率", &SkillBonus::减少健康debuff概率, nullptr, "Eve_Health_Percent"},
    {4, 2, "减少体力debuff概率", &SkillBonus::减少体力debuff概率, nullptr, "Eve_Physique_Percent"},
    {5, 1, "里程01增加", &SkillBonus::里程01增加, nullptr, "Explore_01"},
    {5, 2, "里程02增加", &SkillBonus::里程02增加, nullptr, "Explore_02"},
    {5, 3, "里程03增加", &SkillBonus::里程03增加, nullptr, "Explore_03"},
    {5, 4, "里程04增加", &SkillBonus::里程04增加, nullptr, "Explore_04"},
    {5, 5, "里程05增加", &SkillBonus::里程05增加, nullptr, "Explore_05"},
}};

// The field a level of (type, attribute) sets, or nullptr when that node sets nothing.
constexpr const SkillBonusField* FindSkillBonusField(int type, int attribute) {
  for (const SkillBonusField& f : kSkillBonusFields) {
    if (f.type == type && (type == 3 || f.attribute == attribute)) return &f;
  }
  return nullptr;
}
