/*
 * Exercises the privacy page from registration to closing: it starts hidden, opens scrolled to the
 * top, follows a drag and hands control back on close. The tests share one page whose return
 * target is the fixture's agreement page, and they call Settle after each opening or closing so
 * that fades finish before anything is checked.
 */
#include "startup/pages/YinsiShow.h"

#include <string>

#include "engine/widgets/event_system.h"
#include "engine/widgets/ui_system.h"
#include "pages/TermsPageFixture.h"
#include "startup/pages/TermsPages.h"

using namespace startuptest;

namespace {

class YinsiShowTest : public TermsPageFixture {
 protected:
  void SetUp() override {
    TermsPageFixture::SetUp();
    page = BuildPage(BuildYinsiShow);
    page->_yinsi = "隐私政策正文";
    Settle();
  }
  YinsiShow* page = nullptr;
};

TEST_F(YinsiShowTest, RegistersHiddenAndShowsThePolicyScrolledToTheTop) {
  YinsiShow* found = nullptr;
  ASSERT_TRUE(UIManager::I()->TryGetUI(found));
  EXPECT_EQ(found, page);
  EXPECT_FALSE(page->IsShowing());
  EXPECT_EQ(page->CanvasGroup()->alpha, 0);

  // Leaves the scroll at the bottom, so only a reset on opening can bring it back to 1.
  page->_scrollRect->SetVerticalNormalizedPosition(0);
  (void)page->ShowYinsi();
  Settle();
  EXPECT_TRUE(Visible(page));
  EXPECT_EQ(page->_context->text, "隐私政策正文");
  EXPECT_FLOAT_EQ(page->_scrollRect->verticalNormalizedPosition(), 1);
}

// The policy is longer than its panel: a drag on the text must move it, or its end cannot be read.
TEST_F(YinsiShowTest, ALongPolicyScrollsWhenTheTextIsDragged) {
  engine::UiSystem::Install(rt);
  std::string longText;
  for (int i = 0; i < 120; ++i) longText += "第" + std::to_string(i) + "条：游戏只在本机保存你的进度。\n";
  page->_yinsi = longText;
  (void)page->ShowYinsi();
  Settle();
  ASSERT_FLOAT_EQ(page->_scrollRect->verticalNormalizedPosition(), 1);
  // The drag starts in the middle of the scroll view, which the long text covers.
  const engine::Vec2 at = page->_scrollRect->node()->rect().WorldRect().center();
  engine::EventSystem::PointerDown(at);
  rt.Tick(1.0 / 60);
  // Ten moves of 40 units, one per tick, add up to the 400 at which the pointer is released.
  for (int step = 1; step <= 10; ++step) {
    engine::EventSystem::PointerMove({at.x, at.y + 40.0f * step});  // pushes the text up
    rt.Tick(1.0 / 60);
  }
  engine::EventSystem::PointerUp({at.x, at.y + 400});
  rt.Tick(1.0 / 60);
  // Scrolling towards the end lowers the position from 1; the margin rules out mere rounding.
  EXPECT_LT(page->_scrollRect->verticalNormalizedPosition(), 0.99f);
}

// Where closing leads depends on who opened the page: the agreement page comes back only for itself.
TEST_F(YinsiShowTest, ClosingReturnsToTheAgreementPageOnlyWhenItOpenedThePage) {
  struct Case {
    bool fromSettings;
    bool agreementShownAfter;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.fromSettings ? "from the settings panel" : "from the agreement page");
    (void)agreement->OnHide();
    // The agreement must be fully hidden first, or its being visible afterwards would prove
    // nothing.
    Settle();
    GameState::GameSetting = c.fromSettings;
    (void)page->ShowYinsi();
    Settle();
    page->_close->Press();
    Settle();
    EXPECT_FALSE(page->IsShowing());
    EXPECT_EQ(Visible(agreement), c.agreementShownAfter);
  }
}

TEST_F(YinsiShowTest, ClosingWithoutAnAgreementPageOnlyHides) {
  page->_infoAgree = nullptr;
  (void)page->ShowYinsi();
  Settle();
  // The task is kept, unlike in the other tests, to show that it completes without an error when
  // there is no page to return to.
  engine::Task<> hide = page->HideSelf();
  Settle();
  EXPECT_TRUE(hide.IsDone());
  EXPECT_FALSE(hide.IsFaulted());
  EXPECT_FALSE(page->IsShowing());
}

}  // namespace
