// Small text conversions shared by the tools and the UI.
#pragma once

#include <string_view>

class StringTool {
 public:
  StringTool() = delete;

  // Spreadsheet column letters to their number: A = 1, Z = 26, AA = 27, case-insensitive.
  // Throws std::invalid_argument for empty text or a character that is not a Latin letter,
  // std::out_of_range when the number does not fit an int.
  static int ExcelStringColumnToInt(std::string_view column);
};
