/*
 * Forwards save storage, time and warnings to the engine's Prefs, Clock and DebugLog, copying each
 * string view into a string for the call.
 */
#include "game/GameServices.h"

#include <string>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"

namespace game {

bool PrefsSaveStore::HasKey(std::string_view key) const { return engine::Prefs::HasKey(std::string(key)); }
// A missing key reads as an empty text here and as 0 in GetInt, so a caller that must tell absence
// from such a value has to ask HasKey.
std::string PrefsSaveStore::GetText(std::string_view key) const {
  return engine::Prefs::GetString(std::string(key), "");
}
void PrefsSaveStore::SetText(std::string_view key, std::string_view value) {
  engine::Prefs::SetString(std::string(key), std::string(value));
}
int PrefsSaveStore::GetInt(std::string_view key) const { return engine::Prefs::GetInt(std::string(key), 0); }
void PrefsSaveStore::SetInt(std::string_view key, int value) { engine::Prefs::SetInt(std::string(key), value); }
void PrefsSaveStore::DeleteKey(std::string_view key) { engine::Prefs::DeleteKey(std::string(key)); }

std::int64_t EngineClock::NowSeconds() const { return engine::Clock::NowSeconds(); }

void DebugWarningLog::Warning(std::string_view line) { engine::DebugLog::Warning(std::string(line)); }

}  // namespace game
