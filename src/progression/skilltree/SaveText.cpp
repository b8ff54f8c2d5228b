/*
 * Converts between numbers and the save's delimited text, reporting bad input through the result:
 * out-of-range values are clamped and malformed numbers give nullopt.
 */
#include "progression/skilltree/SaveText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace progression {

int TruncatedInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // Casting a double outside the int range is undefined behaviour, so both ends are handled before
  // the cast.
  if (value <= lo) return std::numeric_limits<int>::min();
  if (value >= hi) return std::numeric_limits<int>::max();
  return static_cast<int>(value);  // the conversion truncates toward zero
}

std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i) text += separator;
    text += std::to_string(numbers[i]);
  }
  return text;
}

// The pieces are views into `text`, so its characters must outlive the result.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: "12x" yields 12 with ptr at the x,
  // which the last check rejects.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace progression
