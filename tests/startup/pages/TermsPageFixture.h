// A start-up scene in miniature for the two text pages: an agreement page to return to and a canvas
// on which a text page is built the way the game builds it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "startup/pages/TermsTextPage.h"
#include "support/CleanStateTest.h"
#include "ui/UIManager.h"
#include "ui/tools/GameState.h"

namespace startuptest {

// Stands in for the agreement page, which lives in the start-up target above.
class AgreementPage : public UIBase {
 protected:
  void Register() override { UIManager::I()->Register<AgreementPage>(this); }
};

class TermsPageFixture : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot("InfoAgree");
    root->AddChild("Bg");
    agreement = root->AddComponent<AgreementPage>();
    agreement->_isFade = true;
    canvas = rt.scenes().ActiveScene().CreateRoot("Canvas");
    canvas->rect().Stretch();
  }

  // A text page from its builder, returning to the agreement page.
  template <class P>
  P* BuildPage(P* (*build)(engine::Node*)) {
    engine::BuildScope scope;
    P* page = build(canvas);
    page->_infoAgree = agreement;
    return page;
  }

  // Lets starts, registrations and fades run.
  void Settle() { rt.Advance(1.0); }
  static bool Visible(UIBase* page) { return page->IsShowing() && page->CanvasGroup()->alpha == 1; }

  engine::Runtime rt;
  AgreementPage* agreement = nullptr;
  engine::Node* canvas = nullptr;
};

}  // namespace startuptest
