// A start-up scene in miniature for the two text pages: an agreement page to return to and helpers
// that build a text page with its close button, label and scroll view.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "startup/pages/TermsTextPage.h"
#include "ui/UIManager.h"
#include "ui/tools/GameState.h"

namespace startuptest {

// Stands in for the agreement page, which lives in the start-up target above.
class AgreementPage : public UIBase {
 protected:
  void Register() override { UIManager::I()->Register<AgreementPage>(this); }
};

class TermsPageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::UseMemory();
    GameState::GameSetting = false;
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot("InfoAgree");
    root->AddChild("Bg");
    agreement = root->AddComponent<AgreementPage>();
    agreement->_isFade = true;
  }
  void TearDown() override { GameState::GameSetting = false; }

  // A text page of type P with its widgets wired the way the scene wires them.
  template <class P>
  P* BuildPage(const char* name) {
    engine::BuildScope scope;
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot(name);
    engine::Node* bg = root->AddChild("Bg");
    P* page = root->AddComponent<P>();
    page->_isFade = true;
    page->_infoAgree = agreement;
    page->_close = bg->AddChild("close")->template AddComponent<engine::Button>();
    engine::Node* view = bg->AddChild("scroll");
    view->rect().sizeDelta = {900, 1200};
    page->_scrollRect = view->template AddComponent<engine::ScrollRect>();
    engine::Node* content = view->AddChild("content");
    content->rect().sizeDelta = {900, 4000};
    page->_scrollRect->content = content;
    page->_context = content->template AddComponent<engine::Text>();
    return page;
  }

  // Lets starts, registrations and fades run.
  void Settle() { rt.Advance(1.0); }
  static bool Visible(UIBase* page) { return page->IsShowing() && page->CanvasGroup()->alpha == 1; }

  engine::Runtime rt;
  AgreementPage* agreement = nullptr;
};

}  // namespace startuptest
