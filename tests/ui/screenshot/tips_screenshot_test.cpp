// Three stacked tips over a sample page, rendered offscreen; the PNG goes to the build's
// screenshots folder for people to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "ui/CanvasGroupExtendTool.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"
#include "ui/tips/TipsLayout.h"

using TipsScreenshotTest = test_support::CleanStateTest;

using namespace engine;

namespace {

const Color kTipText = look::kParchmentLight;  // as the tip layer draws it
// Expected distance between neighbouring one-line tips, in canvas units; the stacking check allows
// 10 units either way.
constexpr float kTipHeight = 112;

// A page without fade or scale shows itself in its own Show step.
class LogbookPage : public UIBase {
 protected:
  void Register() override { UIManager::I()->Register<LogbookPage>(this); }
  void Show() override {
    UIBase::Show();
    CanvasGroupExtendTool::Enable(CanvasGroup());
  }
};

// Call it inside a BuildScope: the default-show flag is set after the component is added, and the
// scope holds the start hook back until the flag is in place.
void BuildLogbook(Scene& scene) {
  Node* root = scene.CreateRoot("Logbook");
  Node* panel = look::AddPanel(look::AddPageRoot(root), "Panel", {0, 120}, {900, 1200});
  look::AddLabel(panel, "title", "航海日志", 72, look::kInk, {0, 440}, {800, 100})->bold = true;
  look::AddLabel(panel, "body", "第 12 天　里程 4200 / 10000\n风平浪静，船员士气高昂。", 44, look::kInk, {0, 160},
                 {780, 220});
  look::AddButton(panel, "continue", "继续航行", true, {0, -400}, {460, 120});
  auto* page = root->AddComponent<LogbookPage>();
  page->_defaultShow = true;
}

// Compares a packed ARGB pixel with a colour, ignoring alpha. Red sits at bit 16, green at 8 and
// blue at 0, each scaled to 0..1. The tolerance of 0.08 is about 20 steps of 255, so a channel of
// 200 (0.784) matches values from about 0.705 to 0.864.
bool Near(std::uint32_t argb, Color c) {
  auto channel = [argb](int shift) { return ((argb >> shift) & 0xFF) / 255.0f; };
  return std::abs(channel(16) - c.r) < 0.08f && std::abs(channel(8) - c.g) < 0.08f && std::abs(channel(0) - c.b) < 0.08f;
}

TEST_F(TipsScreenshotTest, ThreeStackedTipsOverASamplePage) {
  DebugLog::SetEcho(false);
  Runtime rt;
  OffscreenBackend backend(540, 960);
  backend.Attach(rt);
  {
    BuildScope scope;
    BuildLogbook(rt.scenes().ActiveScene());
    BuildTipLayer(rt.scenes().ActiveScene());
  }
  // Runs the page's start hook, so the page is already showing when the tips arrive.
  rt.Tick(1.0 / 60);
  for (const char* tip : {"获得 3 点技能点", "物资已达到上限", "技能加点成功"}) TipQueue::ShowTipAction(tip);
  // Late enough for the tips to have risen to their places, yet still within the first second,
  // before they begin to fade. A longer wait would blend the text colour with the page and break
  // the pixel checks.
  rt.Advance(0.98, 1.0 / 60);
  backend.Render();
  const std::string path = std::string(SCREENSHOT_DIR) + "/ui_tips_over_page.png";
  // Saved before the checks, so the picture is there to look at even when one of them fails.
  backend.SaveScreenshot(path);

  std::vector<TipSlider*> tips;
  rt.scenes().ActiveScene().FindRoot("Tips")->GetComponentsInChildren(tips);
  ASSERT_EQ(tips.size(), 3u);
  for (size_t i = 0; i < tips.size(); ++i) {
    const Rect box = tips[i]->node()->rect().WorldRect();
    SCOPED_TRACE("tip " + std::to_string(i));
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, Canvas::kWidth);
    EXPECT_LE(box.y + box.height, Canvas::kHeight);
    if (i > 0) {
      // Tips come back oldest first and canvas y grows upward, so the previous tip has the larger
      // y and the difference is about 112.
      const Rect older = tips[i - 1]->node()->rect().WorldRect();
      EXPECT_NEAR(older.y - box.y, kTipHeight, 10) << "older tips sit one tip height higher";
    }
    // The tip's panel colour near its left edge, and glyph pixels of the text colour inside it.
    const Vec2 edge = backend.CanvasToPixel({box.x + 12, box.y + box.height / 2});
    // Sampled 12 units in from the left at half height. Parchment at this spot would mean that the
    // page shows where the tip's own strip should cover it.
    EXPECT_FALSE(Near(backend.PixelAt(static_cast<int>(edge.x), static_cast<int>(edge.y)), look::kParchment));
    int glyphPixels = 0;
    // Canvas y grows upward while pixel rows grow downward, so the rectangle's top left corner
    // gives the smallest pixel coordinates and its bottom right the largest. Swapping them would
    // leave the loops empty and the glyph count at 0. The loops also stay 2 pixels inside the
    // edges.
    const Vec2 a = backend.CanvasToPixel({box.x, box.y + box.height});
    const Vec2 b = backend.CanvasToPixel({box.x + box.width, box.y});
    for (int y = static_cast<int>(a.y) + 2; y < static_cast<int>(b.y) - 2; ++y)
      for (int x = static_cast<int>(a.x) + 2; x < static_cast<int>(b.x) - 2; ++x)
        if (Near(backend.PixelAt(x, y), kTipText)) ++glyphPixels;
    EXPECT_GT(glyphPixels, 40) << "the tip's text is drawn";
  }
  // The page shows under the tips: parchment at the panel's lower part.
  const Vec2 panel = backend.CanvasToPixel({200, 600});
  EXPECT_TRUE(Near(backend.PixelAt(static_cast<int>(panel.x), static_cast<int>(panel.y)), look::kParchment));
}

}  // namespace
