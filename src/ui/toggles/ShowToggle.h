// Single-page toggles: the button on the same node shows, or hides, the page of type UI.
// A press while no page of that type is registered logs an error and does nothing else.
#pragma once

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "engine/routine/routine.h"
#include "engine/widgets/controls.h"
#include "ui/UIAudioHooks.h"
#include "ui/UIManager.h"
#include "ui/toggles/UIToggle.h"

// Base of the two: takes the button on its node and calls OnPress when it is clicked.
template <class UI>
class PageButtonToggle : public engine::Component {
 public:
  engine::Button* _button = nullptr;
  UI* ControlUI() { return m_ControlUI.Get(); }

 protected:
  void Awake() override {
    _button = node()->template GetComponent<engine::Button>();
    if (!_button) {
      engine::DebugLog::Error("page toggle on " + node()->name + " has no button to listen to");
      return;
    }
    _button->onClick.Add([this] { OnPress(); });
  }
  virtual void OnPress() = 0;

  PageLookup<UI> m_ControlUI;
};

template <class UI>
class ShowToggle : public PageButtonToggle<UI> {
 protected:
  void OnPress() override { ToggleShow(); }
  // Waits for the page to finish showing.
  virtual void ToggleShow() {
    if (!this->ControlUI()) return UIManager::LogMissingPage(TypeName<UI>(), "show");
    this->StartRoutine(Run());
  }

 private:
  engine::Routine Run() {
    UIAudioHooks::PlayUISfxAudio(UISfxType::ButtonClick);
    co_await this->ControlUI()->OnShow();
  }
};

template <class UI>
class CloseToggle : public PageButtonToggle<UI> {
 public:
  void Trigger() { ToggleClose(); }

 protected:
  void OnPress() override { ToggleClose(); }
  // Starts the hide without waiting for it.
  virtual void ToggleClose() {
    UI* page = this->ControlUI();
    if (!page) return UIManager::LogMissingPage(TypeName<UI>(), "hide");
    UIAudioHooks::PlayUISfxAudio(UISfxType::PageBackEvent);
    page->OnHide().Detach();
  }
};
