/*
 * Checks the two-page terms text: which page is shown, which button is highlighted, and where the
 * scroll position ends up. Each test drives a page built on the fixture's canvas, either through
 * its buttons or by calling its methods directly. Opening and closing are followed by Settle,
 * since they take time to run, while a page switch is checked at once.
 */
#include "startup/pages/FuwuShow.h"

#include "pages/TermsPageFixture.h"
#include "startup/pages/TermsPages.h"

using namespace startuptest;
using engine::Color;

namespace {

const Color kSelected = Color::Hex(0xE8A33D);
const Color kUnselected = Color::Hex(0x7A8899);

class FuwuShowTest : public TermsPageFixture {
 protected:
  void SetUp() override {
    TermsPageFixture::SetUp();
    // The texts and colours are filled in before Settle, so they are there when the page starts.
    page = BuildPage(BuildFuwuShow);
    page->_fuwu1 = "服务条款第一页";
    page->_fuwu2 = "服务条款第二页";
    page->_select = kSelected;
    page->_unSelect = kUnselected;
    Settle();
  }
  // A page counts as shown only if text, both button colours and scroll position agree; 1 is the
  // top.
  void ExpectPage(const char* text, Color one, Color two) {
    EXPECT_EQ(page->_context->text, text);
    EXPECT_EQ(page->_oneText->color, one);
    EXPECT_EQ(page->_twoText->color, two);
    EXPECT_FLOAT_EQ(page->_scrollRect->verticalNormalizedPosition(), 1);
  }
  FuwuShow* page = nullptr;
};

TEST_F(FuwuShowTest, PageButtonsSwitchTextAndSelection) {
  (void)page->ShowFuwu();
  Settle();
  EXPECT_TRUE(Visible(page));
  ExpectPage("服务条款第一页", kSelected, kUnselected);

  // Moves away from the top, so the next ExpectPage proves that switching resets the scroll.
  page->_scrollRect->SetVerticalNormalizedPosition(0.2f);
  page->_two->Press();
  ExpectPage("服务条款第二页", kUnselected, kSelected);
  page->_one->Press();
  ExpectPage("服务条款第一页", kSelected, kUnselected);
}

TEST_F(FuwuShowTest, ReopeningAlwaysStartsOnPageOne) {
  GameState::GameSetting = true;
  (void)page->ShowFuwu();
  Settle();
  page->_two->Press();
  page->_scrollRect->SetVerticalNormalizedPosition(0.5f);
  page->_close->Press();
  Settle();
  EXPECT_FALSE(page->IsShowing());

  (void)page->ShowFuwu();
  Settle();
  ExpectPage("服务条款第一页", kSelected, kUnselected);
}

TEST_F(FuwuShowTest, UnknownPageOrButtonChangesNothing) {
  // Starting on page two exposes a fallback to page one, which would otherwise look like no
  // change.
  page->ShowPage(2);
  for (int index : {0, 3, -1}) {
    page->ShowPage(index);
    page->SelectButton(index);
    ExpectPage("服务条款第二页", kUnselected, kSelected);
  }
}

TEST_F(FuwuShowTest, ClosingFromTheAgreementPageShowsItAgain) {
  (void)agreement->OnHide();
  (void)page->ShowFuwu();
  Settle();
  page->_close->Press();
  Settle();
  EXPECT_FALSE(page->IsShowing());
  EXPECT_TRUE(Visible(agreement));
}

}  // namespace

TEST_F(FuwuShowTest, TheScrollRangeFollowsTheLengthOfTheText) {
  const float view = page->_scrollRect->node()->rect().rect().height;
  std::string longText;
  for (int i = 0; i < 120; ++i) longText += "第" + std::to_string(i) + "条：存档只保存在本机。\n";
  page->_fuwu1 = longText;
  page->ShowPage(1);
  const float content = page->_context->node()->rect().rect().height;
  EXPECT_GE(content, page->_context->preferredHeight());
  EXPECT_GT(content, view);
  page->_scrollRect->SetVerticalNormalizedPosition(0);  // the last line can be scrolled into view
  EXPECT_FLOAT_EQ(page->_scrollRect->verticalNormalizedPosition(), 0);

  // The content shrinks again after the long text, but no further than the height of the view.
  page->ShowPage(2);  // one short line: nothing to scroll
  EXPECT_FLOAT_EQ(page->_context->node()->rect().rect().height, view);
}
