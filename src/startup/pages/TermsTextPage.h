// TermsTextPage: the base of the two scrolling text pages of the start-up scene (privacy policy and
// service terms). Both return to the agreement page when closed, unless the settings panel or the
// login page opened them.
#pragma once

#include <string>

#include "engine/routine/task.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

class KeyDismiss;

class TermsTextPage : public UIBase {
 public:
  // Scene references. The agreement page is only ever shown again, so any page type will do.
  UIBase* _infoAgree = nullptr;
  engine::Button* _close = nullptr;
  engine::Text* _context = nullptr;
  engine::ScrollRect* _scrollRect = nullptr;
  KeyDismiss* _keys = nullptr;  // Esc as the close button, Up/Down scrolling; on while shown

  // Hides the page; back on the agreement page unless GameState::GameSetting is set.
  engine::Task<> HideSelf();

 protected:
  // Binds the close button; the concrete pages call it from Register.
  void BindClose();
  void Show() override;
  void Close() override;
  // The text into the label, the scroll view at its top.
  void ShowText(const std::string& text);
};
