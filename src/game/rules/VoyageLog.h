// The voyage log: every event of a voyage worth a line of its timeline (days, cards drawn and
// used, attribute changes, events and answers, debuffs, boxes, the start and the end), kept as a
// compact text in the voyage save so a continued voyage keeps its past. One short token an event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/rules/VoyageEvents.h"

namespace rules {

// Adds the events worth a line; true when any was.
bool AppendVoyageLog(std::string& log, const VoyageEvents& events);

struct LogEntry {
  int day = 1;
  VoyageEvent event;
};
// The log's events with the day each happened on; a token this build cannot read is skipped.
std::vector<LogEntry> ReadVoyageLog(std::string_view log);

// A card's name for a log line (the mileage cards share one).
const char* CardLabel(卡片类型 card);

}  // namespace rules
