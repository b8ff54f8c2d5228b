/*
 * Writes the rules of the voyage as Chinese sentences, filling in the numbers at each call from
 * the constants table and the shared rule constants. Both the one-line hints and the full guide
 * fetch table values by key through Constant, which throws when a key is missing. They share
 * DailyLossText, so the daily loss reads the same in both. Nothing is cached and no voyage state
 * is read, so the figures are those of the tables, without the changes traits and skills make.
 */
#include "game/rules/Guide.h"

#include "game/rules/PlayEnergy.h"
#include "game/rules/RulesDetail.h"
#include "game/rules/StatusText.h"

namespace rules {

using namespace detail;

namespace {

std::string N(int v) { return std::to_string(v); }

// A weight in units of 1/10000 as a percentage: 300 -> "3%".
std::string Percent(int weight) { return ShortNumber(weight / 100.0) + "%"; }

// "健康、体力、物资各<verb> n", or "健康<verb> a，体力<verb> b，物资<verb> c" when they differ.
std::string ThreeAttributes(const char* verb, int health, int physique, int supplies) {
  // The short form needs all three equal. 9, 9, 9 with "减少" gives "健康、体力、物资各减少 9"; 9, 9, 8 names
  // each attribute, although two of them agree.
  if (health == physique && physique == supplies) return std::string("健康、体力、物资各") + verb + " " + N(health);
  return std::string("健康") + verb + " " + N(health) + "，体力" + verb + " " + N(physique) + "，物资" + verb + " " +
         N(supplies);
}

}  // namespace

// Ends without a full stop, because both callers add their own.
std::string DailyLossText(const DataPool& d) {
  return "每天结束时，" + ThreeAttributes("减少", Constant(d, "Fixed_Periodicity_mini_Health"),
                                          Constant(d, "Fixed_Periodicity_mini_Physique"),
                                          Constant(d, "Fixed_Periodicity_mini_Supplies"));
}

// Reads only the constants of the hint asked for, so a missing key throws for that hint alone.
std::string 首航提示文字(首航提示 hint, const DataPool& d) {
  const auto c = [&d](const char* key) { return Constant(d, key); };
  switch (hint) {
    case 首航提示::抽卡:
      return "每次抽卡消耗 " + N(c("Gamble_Cost")) + " 点行动点。抽到的卡放进货仓，里程卡让船立即前进。";
    case 首航提示::货仓:
      return "货仓里的卡随时可用：物资卡、健康卡、体力卡恢复属性，补给卡、治疗卡、休整卡解除危机。";
    case 首航提示::事件:
      return "出航当天和此后每 " + N(kEventEveryDays) + " 天会遇到航海事件：两个选项各有得失，选其一。";
    case 首航提示::危机:
      return "危机来袭：疾病、风暴、饥荒每天额外减少健康、体力、物资。治疗卡解除疾病，休整卡解除风暴，补给卡解除饥荒。";
    case 首航提示::一天结束:
      return DailyLossText(d) + "。\n行动点恢复 " + N(c("Res_Add_Every_Action")) + " 点。";
  }
  // Reached only by a value outside the enumerators, as each case above returns.
  return "";
}

// The order of the push_back calls is the reading order. One missing constant throws and no part
// of the guide is returned.
std::vector<GuideSection> 航海指南(const DataPool& d) {
  const auto c = [&d](const char* key) { return Constant(d, key); };
  std::vector<GuideSection> out;
  out.push_back({"目标", "航行里程达到 " + N(c("Purpose_Max_Explore")) +
                             " 即抵达终点。健康、体力、物资任何一项归零，航行失败。"});
  out.push_back({"三项属性", "出航时" +
                                 ThreeAttributes("为", c("Att_Init_Health"), c("Att_Init_Physique"),
                                                 c("Att_Init_Supplies")) +
                                 "。" + DailyLossText(d) + "。"});
  out.push_back({"行动点与抽卡", "出航时有 " + N(c("Res_Init_Action_Val")) + " 点行动点，此后每天恢复 " +
                                     N(c("Res_Add_Every_Action")) + " 点。每次抽卡消耗 " + N(c("Gamble_Cost")) +
                                     " 点行动点；抽到的卡放进货仓，随时使用，里程卡则立即让船前进。"});
  out.push_back({"卡牌", "物资卡、健康卡、体力卡：分别恢复物资 " + N(c("Card_Supplies_Recover")) + "、健康 " +
                             N(c("Card_Health_Recover")) + "、体力 " + N(c("Card_Physique_Recover")) +
                             "，不超过上限。\n补给卡、治疗卡、休整卡：分别解除饥荒、疾病、风暴。\n里程卡 A 至 E：前进 " +
                             N(c("Card_Restores_Explore_01")) + "、" + N(c("Card_Restores_Explore_02")) + "、" +
                             N(c("Card_Restores_Explore_03")) + "、" + N(c("Card_Restores_Explore_04")) + "、" +
                             N(c("Card_Restores_Explore_05")) + " 里程。"});
  // The chances are weights out of 10000 and go through Percent, while the extra losses are plain
  // points and go through N. Swapping the two would be wrong by a factor of 100.
  out.push_back({"危机", "每天结束时，可能染上疾病（" + Percent(c("Eve_Health_Percent")) + "）、遇到风暴（" +
                             Percent(c("Eve_Physique_Percent")) + "）或陷入饥荒（" +
                             Percent(c("Eve_Supplies_Percent")) + "）。疾病每天额外减少健康 " +
                             N(c("Debuff_Periodicity_mini_Health")) + "，风暴额外减少体力 " +
                             N(c("Debuff_Periodicity_mini_Physique")) + "，饥荒额外减少物资 " +
                             N(c("Debuff_Periodicity_mini_Supplies")) + "。用治疗卡、休整卡、补给卡解除。"});
  // Uses the same constant as EventOfDay, so the text follows when the interval changes.
  out.push_back({"航海事件", "出航当天和此后每 " + N(kEventEveryDays) + " 天，会遇到一次航海事件，两个选项选其一。"});
  // Whole minutes by integer division: 1800 / 60 gives 30. A refill time that is not a multiple of
  // 60 would be shown rounded down.
  out.push_back({"疲劳值", "每次出航消耗 1 点疲劳值，最多 " + N(kMaxEnergy) + " 点；每 " +
                               N(kEnergyRefillSeconds / 60) + " 分钟恢复 1 点。"});
  out.push_back({"技能点与技能树", "航行结束时，每 " + N(c("Skill_Point_Obtain")) +
                                       " 积分换得 1 个技能点；达成成就也能领取技能点。在技能树中用技能点升级技能："
                                       "提高抽到各种卡的概率、减少每天的消耗与危机、增加行动点和里程。"});
  return out;
}

}  // namespace rules
