// What the kill test checks in the saves after each kill. The texts are as the game stores them
// (encrypted with the saves' pair, AesCipher::Saves).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace killtest {

// What must never go down between kills.
struct Progress {
  long allPoints = 0;
  std::map<std::string, long> counters;
};

// "1*0#3|2*0#5" gives {"1*0": 3, "2*0": 5}; throws on an entry without "#" or a bad number.
std::map<std::string, long> ParseCounters(const std::string& text);

// Which voyage a save under way belongs to (its traits and its shuffled event order); nothing for
// the finished record (which every ended voyage writes alike) or a text that does not read.
std::optional<std::string> VoyageOf(const std::string& cipher);

// Empty when "Playing" (absent: nothing) reads as a voyage under way or as the finished record;
// otherwise what is wrong.
std::string CheckPlaying(const std::optional<std::string>& cipher);

// Empty when "Save" reads and nothing in it went down since `last`, which it then updates;
// otherwise what is wrong.
std::string CheckSave(const std::optional<std::string>& cipher, Progress& last);

// The event a voyage's day belongs to: the day itself on every fifth day, 0 for the opening event
// of days 1 to 4, nothing on the days between.
std::optional<int> EventKeyOfDay(int day);

// For a voyage under way whose day has an event: that event's key and whether the save says it is
// answered ("Events_Over"). Nothing otherwise.
std::optional<std::pair<int, bool>> EventOf(const std::string& cipher);

// "day 12, draws 30, mileage 1234" for a voyage under way, for messages; "finished" or "unreadable".
std::string Describe(const std::optional<std::string>& cipher);

}  // namespace killtest
