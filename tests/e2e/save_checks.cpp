/*
 * Decrypts the texts the game keeps under "Playing" and "Save", parses them as JSON and judges
 * whether a kill damaged them. The two checks answer with an empty string for a good save and a
 * message for a bad one, and turn parse errors into such messages. CheckSave also carries memory
 * from one call to the next through the caller's Progress, so its calls must follow the order in
 * which the saves were taken. The other readers pick facts out of a voyage and answer with nothing
 * when the text does not read.
 */
#include "save_checks.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "storage/AesCipher.h"

namespace killtest {

using nlohmann::json;

namespace {
// The cipher is built on the first call and shared by the later ones.
std::string Decrypt(const std::string& cipher) {
  static const AesCipher saves = AesCipher::Saves();
  return saves.AESDecrypt(cipher);
}

// Malformed text throws from the parser and a non-object throws here; both checks catch either
// one, and `key` serves only the message.
json DecryptJson(const std::string& key, const std::string& cipher) {
  json j = json::parse(Decrypt(cipher));
  if (!j.is_object()) throw std::runtime_error(key + " is not a JSON object");
  return j;
}
}  // namespace

// "1*0#3|2*0#5" → {"1*0": 3, "2*0": 5}.
std::map<std::string, long> ParseCounters(const std::string& text) {
  // For "1*0#3|2*0#5" the first pass cuts at index 5, stores 3 under "1*0" and goes on from index
  // 6. Empty text gives an empty map, a trailing '|' adds no entry, and a repeated key keeps its
  // last value.
  std::map<std::string, long> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    const size_t hash = part.find('#');
    if (hash == std::string::npos) throw std::runtime_error("counter entry without '#': " + part);
    out[part.substr(0, hash)] = std::stol(part.substr(hash + 1));
    start = end + 1;
  }
  return out;
}

std::optional<std::string> VoyageOf(const std::string& cipher) {
  try {
    const json j = json::parse(Decrypt(cipher));
    if (!j.value("Playing", false)) return std::nullopt;
    // Traits 3, 7, 1 with order "5#2#9#" give "3,7,1:5#2#9#". A missing member throws and so ends
    // as nothing.
    return j.at("Talent1").dump() + "," + j.at("Talent2").dump() + "," + j.at("Talent3").dump() + ":" +
           j.at("Events_Data_Order").get<std::string>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Empty when "Playing" holds; otherwise what is wrong.
std::string CheckPlaying(const std::optional<std::string>& cipher) {
  if (!cipher) return {};
  try {
    const json j = DecryptJson("Playing", *cipher);
    const auto playing = j.find("Playing");
    if (playing == j.end() || !playing->is_boolean()) return "\"Playing\" has no boolean \"Playing\"";
    if (!playing->get<bool>()) return j.size() == 1 ? "" : "the finished record holds more than \"Playing\"";
    // Whole and fractional numbers both pass, since mileage may be 120.5.
    for (const char* member : {"GameDays", "Health", "Physique", "Supplies", "Explore", "Action"})
      if (!j.contains(member) || !j[member].is_number()) return std::string("voyage without number ") + member;
    if (!j.contains("Events_Data_Order") || !j["Events_Data_Order"].is_string())
      return "voyage without its event order";
    return {};
  } catch (const std::exception& e) {
    return std::string("\"Playing\" does not read: ") + e.what();
  }
}

// Empty when "Save" holds and nothing went down since `last` (which it then updates).
std::string CheckSave(const std::optional<std::string>& cipher, Progress& last) {
  // A missing save is fine only while no progress has been seen; after that it counts as a loss.
  if (!cipher) return last.allPoints == 0 && last.counters.empty() ? "" : "\"Save\" vanished";
  try {
    const json j = DecryptJson("Save", *cipher);
    Progress now;
    now.allPoints = j.at("All_Points").get<long>();
    now.counters = ParseCounters(j.at("GetOver").get<std::string>());
    if (now.allPoints < last.allPoints)
      return "skill points went down: " + std::to_string(last.allPoints) + " -> " + std::to_string(now.allPoints);
    // Walks the old counters, not the new ones, so a counter that appears for the first time is
    // accepted.
    for (const auto& [key, value] : last.counters) {
      auto it = now.counters.find(key);
      if (it == now.counters.end()) return "counter " + key + " vanished";
      if (it->second < value)
        return "counter " + key + " went down: " + std::to_string(value) + " -> " + std::to_string(it->second);
    }
    // Reached only when every comparison held, so a failed check leaves `last` at the older
    // progress.
    last = now;
    return {};
  } catch (const std::exception& e) {
    return std::string("\"Save\" does not read: ") + e.what();
  }
}

std::optional<int> EventKeyOfDay(int day) {
  if (day < 5) return 0;
  if (day % 5 == 0) return day;
  return std::nullopt;
}

std::optional<std::pair<int, bool>> EventOf(const std::string& cipher) {
  try {
    const json j = json::parse(Decrypt(cipher));
    if (!j.value("Playing", false)) return std::nullopt;
    const std::optional<int> key = EventKeyOfDay(j.at("GameDays").get<int>());
    // A day such as 12 has no event, and "Events_Over" is then not even read.
    if (!key) return std::nullopt;
    return std::make_pair(*key, j.at("Events_Over").get<bool>());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string Describe(const std::optional<std::string>& cipher) {
  if (!cipher) return "absent";
  try {
    const json j = json::parse(Decrypt(*cipher));
    if (!j.value("Playing", false)) return "finished";
    // Missing members print as 0, while one of the wrong type throws and gives "unreadable".
    return "day " + std::to_string(j.value("GameDays", 0)) + ", draws " + std::to_string(j.value("Gamble_Count", 0)) +
           ", mileage " + std::to_string(j.value("Explore", 0.0)) + ", action " + std::to_string(j.value("Action", 0));
  } catch (const std::exception&) {
    return "unreadable";
  }
}

}  // namespace killtest
