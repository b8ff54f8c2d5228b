// The text form of the local SDK stand-ins' settings: "key=value,key=value", read from an
// environment variable or a command-line option so a person can pick each SDK path by hand.
#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/debug_log.h"

// Calls apply(key, value) for each pair; apply returns false for an unknown key or a bad value.
// Returns the first problem as a message naming the pair, or an empty text.
std::string ParseSettingPairs(std::string_view text,
                              const std::function<bool(std::string_view key, std::string_view value)>& apply);

// "1"/"true"/"yes"/"on" and "0"/"false"/"no"/"off".
std::optional<bool> ParseSettingBool(std::string_view value);
std::optional<int> ParseSettingInt(std::string_view value);

// The settings named by an environment variable: Settings{} when it is unset or empty, and also
// when its text is bad, which is reported to the debug log ("<variable> ignored: <problem>").
// parse fills its second argument from the text and returns the first problem, or an empty text.
template <class Settings>
Settings SettingsFromEnvironment(const char* variable, std::string (*parse)(std::string_view, Settings&)) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return Settings{};
  Settings parsed;
  if (std::string problem = parse(text, parsed); !problem.empty()) {
    engine::DebugLog::Error(std::string(variable) + " ignored: " + problem);
    return Settings{};
  }
  return parsed;
}
