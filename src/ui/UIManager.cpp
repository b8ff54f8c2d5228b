/*
 * Keeps a list of pages keyed by type and passes language changes on to them. The templates in the
 * header turn a page type into a type_index and go through Store and Lookup. The list holds Refs,
 * so a destroyed page keeps its entry but reads as null and is skipped.
 */
#include "ui/UIManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "ui/tools/Log.h"

namespace {
// The name of the object's run-time class, without namespaces.
std::string DynamicTypeName(const UIBase& ui) {
  const char* raw = typeid(ui).name();
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free; if it fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && name ? name.get() : raw;
  auto colon = full.rfind("::");
  // "a::b::Page" has its last "::" at 4, so the text from 6 on, "Page", is returned.
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace

void UIManager::Store(std::type_index type, UIBase* ui) {
  engine::DebugLog::Info(DynamicTypeName(*ui) + " register ed");
  bool replaced = false;
  for (auto& [key, page] : _allUIs)
    if (key == type) {
      // Overwritten in place, so a replacement keeps the earlier page's position in the
      // language-switch order.
      page = ui;
      replaced = true;
    }
  if (!replaced) _allUIs.emplace_back(type, ui);
  // A page whose language switch throws still stays registered; the failure is only logged.
  try {
    ui->ChangeLanguage(GameState::LanguageType, false);
  } catch (...) {
    Log::Error(ui->node()->name + " page multiLanguage fail");
  }
}

UIBase* UIManager::Lookup(std::type_index type) const {
  for (const auto& [key, page] : _allUIs)
    if (key == type) return page.get();
  return nullptr;
}

void UIManager::ChangeLanguage(LanguageType languageType) {
  // Set before the loop so that a page registering during it gets the new language from Store.
  GameState::LanguageType = languageType;
  // A copy: a page may register another while it switches.
  auto pages = _allUIs;
  for (auto& [type, page] : pages)
    if (UIBase* ui = page.get()) ui->ChangeLanguage(languageType, false);
}

void UIManager::BeforeUIChange() { ChangeLanguage(GameState::LanguageType); }

void UIManager::LogMissingPage(std::string_view pageType, std::string_view operation) {
  engine::DebugLog::Error("cannot " + std::string(operation) + " page " + std::string(pageType) +
                          ": no such page is registered");
}

engine::Task<> UIManager::Missing(const std::string& pageType, std::string_view operation) {
  LogMissingPage(pageType, operation);
  return engine::Task<>::Completed();
}
