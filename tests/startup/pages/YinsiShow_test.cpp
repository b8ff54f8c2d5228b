#include "startup/pages/YinsiShow.h"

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

  page->_scrollRect->SetVerticalNormalizedPosition(0);
  (void)page->ShowYinsi();
  Settle();
  EXPECT_TRUE(Visible(page));
  EXPECT_EQ(page->_context->text, "隐私政策正文");
  EXPECT_FLOAT_EQ(page->_scrollRect->verticalNormalizedPosition(), 1);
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
  engine::Task<> hide = page->HideSelf();
  Settle();
  EXPECT_TRUE(hide.IsDone());
  EXPECT_FALSE(hide.IsFaulted());
  EXPECT_FALSE(page->IsShowing());
}

}  // namespace
