/*
 * Keeps progression counters and chosen trait ids in plain in-memory lists, and copies voyage
 * constants out of the data tables into fields. Counter reads and writes both scan the list from
 * the front. Loading the constants raises the flag that VoyageContext::Constants() tests, so later
 * calls there skip the table.
 */
#include <algorithm>

#include "game/rules/VoyageContext.h"
#include "game/rules/RulesDetail.h"

namespace rules {

namespace {
// Counter keys are a few bytes long: comparing them in place beats a library call.
bool SameKey(const std::string& key, std::string_view wanted) {
  if (key.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] != wanted[i]) return false;
  }
  return true;
}
}  // namespace

int MemoryProgression::读取成就(std::string_view 编号) const {
  for (const auto& [key, value] : counters) {
    if (SameKey(key, 编号)) return value;
  }
  return 0;
}

void MemoryProgression::存储成就(std::string_view 编号, int 完成个数) {
  for (auto& [key, value] : counters) {
    if (SameKey(key, 编号)) {
      value = 完成个数;
      return;
    }
  }
  // Reached only when no entry matched, which keeps keys unique; the view is copied because the
  // list must own its text.
  counters.emplace_back(std::string(编号), 完成个数);
}

bool MemoryProgression::已选过天赋(int 天赋编号) const {
  return std::find(traits.begin(), traits.end(), 天赋编号) != traits.end();
}

int MemoryProgression::记录天赋(int 天赋编号) {
  // Repeats are not filtered here, so recording 7 twice returns 1, then 2.
  traits.push_back(天赋编号);
  return static_cast<int>(traits.size());
}

void VoyageConstants::Load(const DataPool& data) {
  static constexpr const char* kMileage[] = {"Card_Restores_Explore_01", "Card_Restores_Explore_02",
                                             "Card_Restores_Explore_03", "Card_Restores_Explore_04",
                                             "Card_Restores_Explore_05"};
  for (std::size_t i = 0; i < mileage.size(); ++i) mileage[i] = detail::Constant(data, kMileage[i]);
  boxRefresh = detail::Constant(data, "Awards_box_Refresh_Time");
  boxCancellation = detail::Constant(data, "Awards_box_Cancellation_Time");
  pointSuccess = detail::Constant(data, "Skill_Point_Success");
  pointObtain = detail::Constant(data, "Skill_Point_Obtain");
  // Set last: if a first load throws part-way, Constants() will load again.
  loaded = true;
}

}  // namespace rules
