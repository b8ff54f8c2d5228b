// The voyage save "Playing": the whole state as one JSON object in a fixed member order,
// encrypted; the record of a finished voyage; the home screen's check; continuing.
#pragma once

#include <optional>
#include <string>

#include "game/rules/Outcome.h"
#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageState.h"

namespace rules {

inline constexpr const char* kPlayingKey = "Playing";

// The JSON text of a voyage under way.
std::string 存档文字(const VoyageState& s);
// Saves the voyage (a voyage at 10000 mileage or more is saved as over). Nothing when the
// context's saveVoyage is off (asked here: the simulator passes by on every action).
void SaveVoyage(const VoyageState& s, VoyageContext& c);
inline void 储存游戏进度(const VoyageState& s, VoyageContext& c) {
  if (c.saveVoyage) SaveVoyage(s, c);
}
// Writes the record of a finished voyage ("Playing" = false), which cannot be continued.
void 游戏清除存档(VoyageContext& c);

// The home screen's question: is a voyage saved as under way that continuing can read? A save that
// cannot be decrypted or parsed, or lacks a member, counts as no; its text is kept under a backup
// key first (with a warning) and the entry becomes the finished record.
bool 有进行中的航行(VoyageContext& c);

// Continue: rebuilds the voyage from the save and switches to the voyage screen with the voyage
// music at the midpoint; reopens the day's event when it was left unanswered. Nothing (and a
// backup of the text) when the save cannot be read as a voyage under way.
std::optional<Outcome> 读取继续游戏(VoyageState& s, VoyageContext& c);

}  // namespace rules
