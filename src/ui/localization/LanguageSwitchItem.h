// Localizable labels: a text label that knows its text key and switches to another language, and
// a group of such labels switched together against a translation table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/localization/MultiLanguageData.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class LanguageSwitchItem {
 public:
  LanguageSwitchItem() = default;
  LanguageSwitchItem(std::string stringKey, engine::Text* textC);

  std::string StringKey;
  engine::Text* TextUI = nullptr;
  // The translations of StringKey once known.
  std::optional<LanguageTexts> TextMultiStr;

  // Stores the translations; the label changes at the next TrySwitch.
  void SetStrAndChange(LanguageTexts textMultiStr);
  // Shows the text for `languageType` when known; needReSize lays out the label's rectangle again
  // at once (its own and its parent's grid). False, and nothing changed, when the text is unknown.
  bool TrySwitch(LanguageType languageType, bool needReSize);

 private:
  engine::Node* _rect = nullptr;
};

// Labels switched together; labels without translations take them from the table by key.
class UICellMultiLanguage {
 public:
  std::vector<LanguageSwitchItem> MultiItems;

  // Labels whose key the table lacks keep their text.
  void SwitchLanguage(LanguageType languageType, const MultiLanguageData& multiLanguageData);
};
