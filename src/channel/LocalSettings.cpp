/*
 * Splits "key=value" lists and reads single values from them, working on views of the caller's
 * text and leaving the meaning of each key to `apply`.
 */
#include "channel/LocalSettings.h"

#include <charconv>

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

// Pairs are applied as they are read, so those before a bad one have already taken effect when the
// problem is returned.
std::string ParseSettingPairs(std::string_view text,
                              const std::function<bool(std::string_view key, std::string_view value)>& apply) {
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view pair = Trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    // Empty pieces are skipped: "a=1,,b=2," yields just two pairs.
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return "setting \"" + std::string(pair) + "\" has no value (key=value)";
    if (!apply(Trim(pair.substr(0, eq)), Trim(pair.substr(eq + 1))))
      return "unknown setting or bad value: \"" + std::string(pair) + "\"";
  }
  return {};
}

std::optional<bool> ParseSettingBool(std::string_view v) {
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return std::nullopt;
}

std::optional<int> ParseSettingInt(std::string_view v) {
  int out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole text must be the number: "12x" stops early and is refused, as are an empty text and
  // a value too large for int.
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return out;
}
