/*
 * Checks how an enum value is turned into its description, its name or nothing, using a small enum
 * with a member table specialised for it. The cases cover a missing description, an empty one, and
 * values outside the enum.
 */
#include "ui/tools/EnumTool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The last member repeats the value 1, so a lookup by value meets two table entries.
enum class Weather : int { 晴 = 0, 风暴 = 1, 大雾 = 2, 暴风 = 1 };

}  // namespace

template <>
struct EnumDescriptions<Weather> {
  // Leaving out the third field means no description, which differs from giving an empty one.
  static constexpr EnumMember<Weather> members[] = {
      {Weather::晴, "晴", "天气晴朗"},
      {Weather::风暴, "风暴"},
      {Weather::大雾, "大雾", ""},
      {Weather::暴风, "暴风", "never reached: 风暴 shares the value and comes first"},
  };
};

namespace {

TEST(EnumToolTest, DescriptionNameOrNone) {
  struct Case {
    Weather value;
    bool nameInstead;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {Weather::晴, false, "天气晴朗"},
      {Weather::晴, true, "天气晴朗"},
      {Weather::风暴, true, "风暴"},
      {Weather::风暴, false, std::nullopt},
      {Weather::大雾, false, ""},  // an empty description is still a description
      {static_cast<Weather>(7), true, std::nullopt},
      {static_cast<Weather>(-1), false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnumTool::GetDescription(c.value, c.nameInstead), c.expected)
        << static_cast<int>(c.value) << " nameInstead=" << c.nameInstead;
  }
}

}  // namespace
