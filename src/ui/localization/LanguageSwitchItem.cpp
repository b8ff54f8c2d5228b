/*
 * Switches labels from the translations they already hold and turns to the table only when that
 * fails. What the table gives is copied into the label, so later switches need no lookup, and a
 * rebuilt table does not reach a label that already has the language.
 */
#include "ui/localization/LanguageSwitchItem.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

LanguageSwitchItem::LanguageSwitchItem(std::string stringKey, engine::Text* textC)
    : StringKey(std::move(stringKey)), TextUI(textC) {}

void LanguageSwitchItem::SetStrAndChange(LanguageTexts textMultiStr) { TextMultiStr = std::move(textMultiStr); }

bool LanguageSwitchItem::TrySwitch(LanguageType languageType, bool needReSize) {
  if (!TextMultiStr || !TextUI) return false;
  auto it = TextMultiStr->find(languageType);
  if (it == TextMultiStr->end()) return false;
  TextUI->text = it->second;
  if (needReSize) {
    if (!_rect) _rect = TextUI->node();
    // Rebuilding a label's layout means re-running the grids that place it or its children.
    if (auto* grid = _rect->GetComponent<engine::GridLayoutGroup>()) grid->Layout();
    if (engine::Node* parent = _rect->parent())
      if (auto* grid = parent->GetComponent<engine::GridLayoutGroup>()) grid->Layout();
  }
  return true;
}

void UICellMultiLanguage::SwitchLanguage(LanguageType languageType, const MultiLanguageData& multiLanguageData) {
  for (LanguageSwitchItem& item : MultiItems) {
    if (item.TrySwitch(languageType, false)) continue;
    // Reached both by a label without translations and by one whose stored set lacks this
    // language.
    const LanguageTexts* texts = nullptr;
    if (!multiLanguageData.TryGetMultiByKey(item.StringKey, texts)) continue;
    item.SetStrAndChange(*texts);
    // This can still fail when the key is known but has no text in this language; the label then
    // keeps its old text.
    item.TrySwitch(languageType, false);
  }
}
