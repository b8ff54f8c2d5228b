// Small pieces of the progression save's text format, shared by the skill tree and the
// achievement store: lists joined by one character, whole numbers read strictly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progression {

// Truncated toward zero; values beyond the int range stop at its ends (NaN gives 0).
int TruncatedInt(double value);

// "1|2|3" from {1, 2, 3}; the empty text from an empty list.
std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator);

// Every piece between separators, empty ones included ("a||b" gives a, "", b; "" gives one "").
std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal whole number with an optional minus sign and nothing else, within the int range.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace progression
