/*
 * Checks the conversion of spreadsheet column letters to numbers, in either case, and the
 * exceptions for bad or too large input.
 */
#include "ui/tools/StringTool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(StringToolTest, ColumnLettersCountFromOne) {
  // Letters are digits from 1 to 26 in base 26: AZ is 1 * 26 + 26 = 52. The last case is the
  // largest int.
  const std::vector<std::pair<std::string, int>> cases = {
      {"A", 1},    {"Z", 26},    {"AA", 27},   {"AZ", 52},        {"BA", 53},
      {"ZZ", 702}, {"AAA", 703}, {"a", 1},     {"ab", 28},        {"xFd", 16384},
      {"FXSHRXW", 2147483647},
  };
  for (const auto& [column, number] : cases) {
    EXPECT_EQ(StringTool::ExcelStringColumnToInt(column), number) << column;
  }
}

TEST(StringToolTest, InvalidColumnsThrow) {
  for (const char* column : {"", "A1", "1", " A", "A-B", "É"}) {
    EXPECT_THROW(StringTool::ExcelStringColumnToInt(column), std::invalid_argument) << column;
  }
  // One above the largest int, so the overflow check is tested right at its edge.
  EXPECT_THROW(StringTool::ExcelStringColumnToInt("FXSHRXX"), std::out_of_range);
  EXPECT_THROW(StringTool::ExcelStringColumnToInt("ZZZZZZZZZZ"), std::out_of_range);
}

}  // namespace
