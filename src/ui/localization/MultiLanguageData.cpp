/*
 * Holds the translations twice over: a list in source order, which the search by text walks, and a
 * hash index from key to list position, which lookups by key use. The two are only valid together,
 * so they are built and replaced together.
 */
#include "ui/localization/MultiLanguageData.h"

#include <stdexcept>

void MultiLanguageData::TranToDict() {
  // Emptied before the build and filled only after it, so a throw halfway leaves no partial or
  // outdated table.
  _table.clear();
  _index.clear();
  std::vector<std::pair<std::string, LanguageTexts>> table;
  std::unordered_map<std::string, size_t> index;
  for (const AllLanItem& entry : AllLanItems) {
    LanguageTexts texts;
    for (const LanItem& item : entry.LanItems)
      if (!texts.emplace(item.LanguageType, item.Value).second)
        throw std::invalid_argument("language listed twice for text key \"" + entry.Key + "\"");
    // The size before the append is the position this entry is about to take: the third key gets
    // 2.
    if (!index.emplace(entry.Key, table.size()).second)
      throw std::invalid_argument("text key \"" + entry.Key + "\" listed twice");
    table.emplace_back(entry.Key, std::move(texts));
  }
  _table = std::move(table);
  _index = std::move(index);
}

bool MultiLanguageData::TryGetMultiByKey(std::string_view key, const LanguageTexts*& values) const {
  auto it = _index.find(std::string(key));
  // A miss also sets `values` to null, so no earlier pointer survives in the caller's variable.
  values = it == _index.end() ? nullptr : &_table[it->second].second;
  return values != nullptr;
}

std::string MultiLanguageData::FindIdByChineseStr(std::string_view chinese) const {
  for (const auto& [key, texts] : _table) {
    auto sc = texts.find(LanguageType::SC);
    if (sc != texts.end() && sc->second == chinese) return key;
  }
  return "Not Found";
}

std::string MultiLanguageData::FindByID(std::string_view id) const {
  const LanguageTexts* texts = nullptr;
  if (!TryGetMultiByKey(id, texts)) return std::string(id);
  if (auto it = texts->find(GameState::LanguageType); it != texts->end()) return it->second;
  if (auto en = texts->find(LanguageType::EN); en != texts->end()) return en->second;
  return std::string(id);
}
