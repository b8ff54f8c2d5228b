/*
 * Holds achievement counters and chosen traits in memory; a counter never stored reads as 0.
 */
#include <algorithm>

#include "game/rules/VoyageContext.h"

namespace rules {

int MemoryProgression::读取成就(std::string_view 编号) const {
  auto it = counters.find(std::string(编号));
  return it == counters.end() ? 0 : it->second;
}

void MemoryProgression::存储成就(std::string_view 编号, int 完成个数) {
  counters[std::string(编号)] = 完成个数;
}

bool MemoryProgression::已选过天赋(int 天赋编号) const {
  return std::find(traits.begin(), traits.end(), 天赋编号) != traits.end();
}

// There is no duplicate check, so the returned size counts distinct traits only if callers test
// 已选过天赋 first.
int MemoryProgression::记录天赋(int 天赋编号) {
  traits.push_back(天赋编号);
  return static_cast<int>(traits.size());
}

}  // namespace rules
