/*
 * Checks the timed life of a prompt page built by hand: a faded root, a box that moves, and a text
 * child the prompt writes into. The fixture's constructor builds that tree inside a BuildScope,
 * then the test drives the runtime clock and samples height and alpha at chosen moments. Times add
 * up across the Advance calls, so a changed step shifts the later checks.
 */
#include <gtest/gtest.h>

#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "ui/UIManager.h"
#include "ui/tips/Tip.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TipPageTest : public test_support::CleanStateTest {
 protected:
  TipPageTest() {
    DebugLog::SetEcho(false);
    BuildScope scope;
    Node* root = rt.scenes().ActiveScene().CreateRoot("Tip");
    root->rect().Stretch();
    root->AddComponent<CanvasGroup>();
    box = root->AddChild("Bg");
    box->rect().Place({0.5f, 0}, {0, 0}, {700, 120});
    box->AddComponent<Image>();
    box->AddChild("text")->AddComponent<Text>();
    page = root->AddComponent<Tip>();
  }
  float Alpha() const { return page->CanvasGroup()->alpha; }
  float Y() const { return box->rect().anchoredPosition.y; }

  Runtime rt;
  Node* box = nullptr;
  Tip* page = nullptr;
};

TEST_F(TipPageTest, RegistersAndSlidesInHoldsThenSlidesOut) {
  rt.Tick(kFrame);
  Tip* found = nullptr;
  ASSERT_TRUE(UIManager::I()->TryGetUI(found));
  EXPECT_EQ(found, page);
  page->ShowTip(TipPromptEvent("网络连接失败"));
  EXPECT_EQ(box->Find("text")->GetComponent<Text>()->text, "网络连接失败");
  EXPECT_FLOAT_EQ(Y(), 192);
  // At 0.75 s the entry is half done: 192 + 48 * 0.5 = 216, with alpha near 0.5.
  rt.Advance(0.75, kFrame);
  EXPECT_NEAR(Y(), 192 + (240 - 192) * 0.5f, 1.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
  rt.Advance(1.0, kFrame);
  EXPECT_FLOAT_EQ(Y(), 240);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  page->ShowTip(TipPromptEvent("dropped"));
  EXPECT_EQ(box->Find("text")->GetComponent<Text>()->text, "网络连接失败") << "a second prompt is dropped";
  // The clock now stands at 3.75 s with the prompt still up; 0.4 s more must end it.
  rt.Advance(2.0, kFrame);
  EXPECT_TRUE(page->IsPrompting());
  rt.Advance(0.4, kFrame);
  EXPECT_FALSE(page->IsPrompting());
  EXPECT_FLOAT_EQ(Y(), 320);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_FALSE(page->IsShowing());
}

}  // namespace
