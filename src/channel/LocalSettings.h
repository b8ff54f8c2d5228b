// The text form of the local SDK stand-ins' settings: "key=value,key=value", read from an
// environment variable or a command-line option so a person can pick each SDK path by hand.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Calls apply(key, value) for each pair; apply returns false for an unknown key or a bad value.
// Returns the first problem as a message naming the pair, or an empty text.
std::string ParseSettingPairs(std::string_view text,
                              const std::function<bool(std::string_view key, std::string_view value)>& apply);

// "1"/"true"/"yes"/"on" and "0"/"false"/"no"/"off".
std::optional<bool> ParseSettingBool(std::string_view value);
std::optional<int> ParseSettingInt(std::string_view value);
