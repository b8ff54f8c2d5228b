/*
 * Reads column letters as a base-26 number that has no zero digit, and rejects bad input by
 * exception.
 */
#include "ui/tools/StringTool.h"

#include <limits>
#include <stdexcept>
#include <string>

int StringTool::ExcelStringColumnToInt(std::string_view column) {
  if (column.empty()) throw std::invalid_argument("empty spreadsheet column");
  int number = 0;
  for (char c : column) {
    int digit = 0;
    if (c >= 'A' && c <= 'Z') {
      digit = c - 'A' + 1;
    } else if (c >= 'a' && c <= 'z') {
      digit = c - 'a' + 1;
    } else {
      throw std::invalid_argument("not a spreadsheet column: \"" + std::string(column) + "\"");
    }
    // Tested before multiplying, because signed overflow is undefined; a number that passes still
    // fits an int after the next line.
    if (number > (std::numeric_limits<int>::max() - digit) / 26) {
      throw std::out_of_range("spreadsheet column too large: \"" + std::string(column) + "\"");
    }
    // "AB" gives 1, then 1 * 26 + 2 = 28.
    number = number * 26 + digit;
  }
  return number;
}
