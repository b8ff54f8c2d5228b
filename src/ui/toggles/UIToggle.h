// Toggles that open one page over another and close it again, by page type: they find their pages
// in UIManager the first time they need them, so a scene wires nothing but the button.
// A press while one of its pages is not registered logs an error and does nothing else.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/routine/routine.h"
#include "engine/widgets/controls.h"
#include "ui/UIAudioHooks.h"
#include "ui/UIManager.h"
#include "ui/scroll/MoveDirection.h"

// The page of type T, cached once found; none while no page of that type is registered.
template <class T>
class PageLookup {
 public:
  T* Get() {
    if (!_page) {
      T* found = nullptr;
      if (UIManager::I()->TryGetUI(found)) _page = found;
    }
    return _page.get();
  }

 private:
  engine::Ref<T> _page;
};

// Acts on Control over Anchor (the page underneath). Pressing the button on the same node, or
// Trigger(), runs OnTrigger.
template <class Anchor, class Control>
class UIToggle : public engine::Component {
 public:
  engine::Button* m_TriggerButton = nullptr;

  Control* ControlUI() { return m_ControlUI.Get(); }
  Anchor* AnchorUI() { return m_Anchor.Get(); }
  void Trigger() { OnTrigger(); }

 protected:
  void Awake() override {
    m_TriggerButton = node()->template GetComponent<engine::Button>();
    if (m_TriggerButton) m_TriggerButton->onClick.Add([this] { OnTrigger(); });
  }
  virtual void OnTrigger() {}

  // Both pages, or false after logging which one is missing.
  bool BothPagesFound(std::string_view operation) {
    if (!AnchorUI()) {
      UIManager::LogMissingPage(TypeName<Anchor>(), operation);
      return false;
    }
    if (!ControlUI()) {
      UIManager::LogMissingPage(TypeName<Control>(), operation);
      return false;
    }
    return true;
  }

  PageLookup<Control> m_ControlUI;
  PageLookup<Anchor> m_Anchor;
};

// Hides Anchor (its fade runs first), then shows Control.
template <class Anchor, class Control>
class ShowPauseToggle : public UIToggle<Anchor, Control> {
 public:
  MoveDirection _moveDirection = MoveDirection::Up;  // editor-set, unused
  virtual NextOperate _nextOperate() const { return NextOperate::Close; }

 protected:
  void OnTrigger() override {
    if (!this->BothPagesFound("show")) return;
    this->StartRoutine(Run());
  }

 private:
  engine::Routine Run() {
    UIAudioHooks::PlayUISfxAudio(UISfxType::ButtonClick);
    co_await this->AnchorUI()->OnPause(_nextOperate());
    if (Control* control = this->ControlUI()) co_await control->OnShow();
  }
};

// Hides Control (the page over Anchor), then shows Anchor again.
template <class Anchor, class Control>
class CloseResumeToggle : public UIToggle<Anchor, Control> {
 public:
  virtual NextOperate _nextOperate() const { return NextOperate::Close; }

 protected:
  void OnTrigger() override {
    if (!this->BothPagesFound("close")) return;
    this->StartRoutine(Run());
  }

 private:
  engine::Routine Run() {
    UIAudioHooks::PlayUISfxAudio(UISfxType::PageBackEvent);
    co_await this->ControlUI()->OnHide();
    if (Anchor* anchor = this->AnchorUI()) co_await anchor->OnResume(_nextOperate());
  }
};
