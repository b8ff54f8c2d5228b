// The guide's and the first-voyage hints' numbers come from the tables: changed tables, changed texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "VoyageTest.h"
#include "game/rules/Guide.h"

namespace rules::testing {
namespace {

struct HintCase {
  首航提示 hint;
  const char* key;   // the constant the text names
  int value;         // set to this
  std::string says;  // then the text holds this
};

TEST(FirstVoyageHints, EachNamesTheNumbersOfTheTables) {
  const HintCase cases[] = {
      {首航提示::抽卡, "Gamble_Cost", 7, "每次抽卡消耗 7 点行动点"},
      {首航提示::一天结束, "Res_Add_Every_Action", 21, "行动点恢复 21 点"},
      {首航提示::一天结束, "Fixed_Periodicity_mini_Health", 9, "每天结束时，健康、体力、物资各减少 9"},
      {首航提示::一天结束, "Fixed_Periodicity_mini_Supplies", 4, "健康减少 9，体力减少 9，物资减少 4"},
  };
  for (const HintCase& c : cases) {
    DataPool data = FixtureData();
    for (const char* key : {"Fixed_Periodicity_mini_Health", "Fixed_Periodicity_mini_Physique", "Fixed_Periodicity_mini_Supplies"})
      data.CVPool.find(key)->val_1 = 9;
    data.CVPool.find(c.key)->val_1 = c.value;
    const std::string text = 首航提示文字(c.hint, data);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.key << ": " << text;
  }
}

TEST(FirstVoyageHints, EveryHintHasItsOwnText) {
  std::set<std::string> texts;
  for (int h = 0; h < kFirstHintCount; ++h) {
    const std::string text = 首航提示文字(static_cast<首航提示>(h), FixtureData());
    EXPECT_FALSE(text.empty()) << h;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), static_cast<size_t>(kFirstHintCount));
}

}  // namespace
}  // namespace rules::testing
