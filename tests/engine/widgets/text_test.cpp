// Text measuring with the estimate every headless run uses (no font loaded).
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/graphic.h"
#include "recording_painter.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// All cases share one label, 200 by 100 at font size 40. An ideograph is then 40 wide, so five of
// them fill a line exactly and a sixth wraps.
class TextTest : public test_support::CleanStateTest {
 protected:
  TextTest() {
    Node* n = rt.scenes().ActiveScene().CreateRoot("label");
    n->rect().Place({0, 0}, {0, 0}, {200, 100});
    label = n->AddComponent<Text>();
    label->fontSize = 40;
  }
  Runtime rt;
  Text* label;
};

TEST_F(TextTest, PreferredWidthIsTheUnwrappedLine) {
  struct Case {
    const char* text;
    float width;
  };
  // A full-width mark counts 40 like an ideograph, a Latin capital 22, so "HP" is 44. With a line
  // break the widest line decides: five characters against three give 200.
  for (auto [text, width] : {Case{"远航", 80}, Case{"远航，起锚！", 240}, Case{"HP", 44}, Case{"", 0},
                             Case{"第一行\n第二行很长", 200}}) {
    label->text = text;
    EXPECT_NEAR(label->preferredWidth(), width, 1e-3) << text;
  }
}

TEST_F(TextTest, PreferredHeightCountsWrappedLines) {
  label->text = "一二三四五";  // 200 wide: fits on one line
  float one = label->preferredHeight();
  label->text = "一二三四五六";
  float two = label->preferredHeight();
  label->text = "一二三四五六七八九十十一";  // 12 ideographs: three lines
  float three = label->preferredHeight();
  EXPECT_GT(one, 40);
  // Comparing the growth per line leaves the exact line height open, while a skipped or doubled
  // line would still show.
  EXPECT_NEAR(two - one, three - two, 1e-3);
  label->wrap = false;
  EXPECT_NEAR(label->preferredHeight(), one, 1e-3);
}

TEST_F(TextTest, DrawsInItsWorldRectangleWithTheGroupAlpha) {
  label->text = "航海";
  label->color = Color::Hex(0x3B2A1A, 0.8f);
  // Scaling doubles the box but not the font size, which reaches the painter as 40 beside a
  // separate scale of 2.
  label->node()->rect().localScale = {2, 2, 1};
  test::RecordingPainter painter;
  label->Draw(painter, 0.5f);
  ASSERT_EQ(painter.texts.size(), 1u);
  EXPECT_EQ(painter.texts[0].box, (Rect{0, 0, 400, 200}));  // scaled about its bottom-left pivot
  EXPECT_FLOAT_EQ(painter.texts[0].scale, 2);
  // The label's own alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(painter.texts[0].style.color.a, 0.4f);
  EXPECT_EQ(painter.texts[0].style.fontSize, 40);
}

// The player's text size grows a label as far as its box allows, never below its own size (or
// the smaller size it may shrink to), and the same label re-fits at once when the size changes.
TEST_F(TextTest, TheTextSizeGrowsALabelAsFarAsItsBoxHolds) {
  struct Case {
    const char* text;
    float scale;
    int minFontSize;
    int drawn;
    bool fits;
  };
  // The box is 200 × 100; a line is 1.45 em high, an ideograph 1 em wide.
  for (auto c : {Case{"远航", 1, 0, 40, true}, Case{"远航", 1.5f, 0, 60, true},            // room to grow
                 Case{"一二三四五", 1.5f, 0, 40, true},                                   // one line holds 40
                 Case{"一二三四五六七八九十", 1.25f, 0, 40, false},                       // too long at any size
                 Case{"一二三四五六七八九十", 1, 30, 34, true},                           // shrinks to fit
                 Case{"一二三四五六七八九十一二三四五六七八九十二三四五", 1.5f, 30, 30, false}}) {
    Text::sizeScale = c.scale;
    label->text = c.text;
    label->minFontSize = c.minFontSize;
    EXPECT_EQ(label->drawnFontSize(), c.drawn) << c.text << " at " << c.scale;
    EXPECT_EQ(label->Fits(), c.fits) << c.text << " at " << c.scale;
  }
  label->text = "远航";
  label->minFontSize = 0;
  Text::sizeScale = 1.25f;
  test::RecordingPainter painter;
  label->Draw(painter, 1);
  Text::sizeScale = 1;
  label->Draw(painter, 1);
  ASSERT_EQ(painter.texts.size(), 2u);
  EXPECT_EQ(painter.texts[0].style.fontSize, 50);
  EXPECT_EQ(painter.texts[1].style.fontSize, 40);
  EXPECT_NEAR(label->preferredWidth(), 80, 1e-3);
}

}  // namespace
