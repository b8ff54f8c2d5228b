// The translation table of the page framework: text keys to one text per interface language,
// kept in the order of its source list.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/tools/GameState.h"

// Texts of one key by language.
using LanguageTexts = std::map<LanguageType, std::string>;

struct LanItem {
  ::LanguageType LanguageType = ::LanguageType::None;
  std::string Value;
};

struct AllLanItem {
  std::string Key;
  std::vector<LanItem> LanItems;
};

class MultiLanguageData {
 public:
  // The serialised source; Table is built from it by TranToDict.
  std::vector<AllLanItem> AllLanItems;

  // Rebuilds the table. Throws std::invalid_argument for a key listed twice or a language listed
  // twice within one key (the table is left empty then).
  void TranToDict();
  // values points into the table until the next TranToDict.
  bool TryGetMultiByKey(std::string_view key, const LanguageTexts*& values) const;
  // The first key (in source order) whose simplified-Chinese text is `chinese`; "Not Found" when
  // none. Entries without a simplified-Chinese text never match.
  std::string FindIdByChineseStr(std::string_view chinese) const;
  // The text of `id` in the current language, else its English text; an id the table does not
  // know (or one with neither text) comes back unchanged, so a missing translation shows its key.
  std::string FindByID(std::string_view id) const;

 private:
  std::vector<std::pair<std::string, LanguageTexts>> _table;
  std::unordered_map<std::string, size_t> _index;
};
