// UIManager: the page registry. Every page registers itself under its own type when it first
// starts; callers find pages by type, show or hide them by type, and switch the interface language
// of every registered page at once.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/task.h"
#include "ui/UIBase.h"
#include "ui/singletons/MonoSingle.h"
#include "ui/tools/GameState.h"

class UIManager : public MonoSingle<UIManager> {
 public:
  // Stores `ui` under T, replacing a page stored under T before, then gives it the current language.
  template <class T>
  void Register(T* ui) {
    static_assert(std::is_base_of_v<UIBase, T>, "pages derive from UIBase");
    Store(std::type_index(typeid(T)), ui);
  }
  // The page stored under T, if any (a destroyed page counts as none).
  template <class T>
  bool TryGetUI(T*& ui) const {
    UIBase* found = Lookup(std::type_index(typeid(T)));
    ui = static_cast<T*>(found);
    return found != nullptr;
  }
  // Shows the page of type T; a type with no page logs an error and completes at once.
  template <class T>
  engine::Task<> Show() {
    T* ui = nullptr;
    if (!TryGetUI(ui)) return Missing(TypeName<T>(), "show");
    return ui->OnShow();
  }
  // Hides the page of type T; a type with no page logs an error and completes at once.
  template <class T>
  engine::Task<> Hide() {
    T* ui = nullptr;
    if (!TryGetUI(ui)) return Missing(TypeName<T>(), "hide");
    return ui->OnHide();
  }

  // Sets the current language, then tells every registered page, in registration order.
  void ChangeLanguage(LanguageType languageType);
  // ChangeLanguage with the current language.
  void BeforeUIChange();

  // The error line for an operation on a page type that has no registered page.
  static void LogMissingPage(std::string_view pageType, std::string_view operation);

 private:
  void Store(std::type_index type, UIBase* ui);
  UIBase* Lookup(std::type_index type) const;
  static engine::Task<> Missing(const std::string& pageType, std::string_view operation);

  std::vector<std::pair<std::type_index, engine::Ref<UIBase>>> _allUIs;
};
