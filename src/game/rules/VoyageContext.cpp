/*
 * Holds the out-of-line parts of the progression classes and the one-time load of a voyage's
 * constants. Load copies table values into plain fields and prepares the event lists and work
 * buffers that later shuffles reuse.
 */
#include <algorithm>
#include <charconv>

#include "game/rules/VoyageContext.h"
#include "game/rules/RulesDetail.h"

namespace rules {

// Used when there are no plain counters: the new value goes through StoreCounter like any other
// write.
void IProgression::CountUpStored(Counter 计数) { StoreCounter(计数, detail::Add(StoredCounter(计数), 1)); }

bool MemoryProgression::已选过天赋(int 天赋编号) const {
  return std::find(traits.begin(), traits.end(), 天赋编号) != traits.end();
}

int MemoryProgression::记录天赋(int 天赋编号) {
  // Appends without searching, so a repeated id also lengthens the list.
  traits.push_back(天赋编号);
  return static_cast<int>(traits.size());
}

void MemoryProgression::Reset(const SkillBonus& skills) {
  // Assigned in place because the base class holds a reference to `bonus` and a pointer to
  // `counters`.
  bonus = skills;
  points = 0;
  saves = 0;
  counters = {};
  traits.clear();
}

void VoyageConstants::Load(const DataPool& data) {
  static constexpr const char* kMileage[] = {"Card_Restores_Explore_01", "Card_Restores_Explore_02",
                                             "Card_Restores_Explore_03", "Card_Restores_Explore_04",
                                             "Card_Restores_Explore_05"};
  for (std::size_t i = 0; i < newVoyage.size(); ++i) newVoyage[i] = detail::Constant(data, kNewVoyageConstants[i].key);
  for (std::size_t i = 0; i < mileage.size(); ++i) mileage[i] = detail::Constant(data, kMileage[i]);
  boxRefresh = detail::Constant(data, "Awards_box_Refresh_Time");
  boxCancellation = detail::Constant(data, "Awards_box_Cancellation_Time");
  pointSuccess = detail::Constant(data, "Skill_Point_Success");
  pointObtain = detail::Constant(data, "Skill_Point_Obtain");
  // Emptied first, so loading again does not append the events twice.
  eventIds.clear();
  eventTokens.clear();
  for (const auto& [id, event] : data.EDPool) {
    eventIds.push_back(id);
    // Id 12 becomes "12#" with size 3; the text has no terminating zero, so readers need the size.
    OrderToken token{};
    char* end = std::to_chars(token.text, token.text + sizeof token.text, id).ptr;
    *end++ = '#';
    token.size = static_cast<std::uint8_t>(end - token.text);
    eventTokens.push_back(token);
  }
  // Ids, tokens and positions share one index per event.
  tablePositions.resize(eventIds.size());
  for (std::size_t i = 0; i < tablePositions.size(); ++i) tablePositions[i] = static_cast<int>(i);
  eventsLeft.resize(eventIds.size());
  // An id and its "#" take at most 12 characters; the last token's copy runs 3 over.
  orderRoom.assign(eventTokens.size() * 12 + 3, '\0');
  // Set last, so a load cut short by an exception is repeated at the next use.
  loaded = true;
}

}  // namespace rules
