// Renders the login page and the anti-addiction prompt offscreen, saves them for people to look at
// and checks that they are drawn: text present where the labels are, everything on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "channel/ChannelPages.h"
#include "channel/TaptapAntiPrompt.h"
#include "channel/TaptapLogin.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"

namespace {

using engine::Color;

float Luminance(std::uint32_t argb) {
  return (0.299f * ((argb >> 16) & 0xFF) + 0.587f * ((argb >> 8) & 0xFF) + 0.114f * (argb & 0xFF)) / 255.0f;
}

class ChannelScreenshotTest : public test_support::CleanStateTest {
 protected:
  ChannelScreenshotTest() {
    engine::DebugLog::SetEcho(false);
    backend.Attach(rt);
    canvas = rt.scenes().ActiveScene().CreateRoot("Canvas");
    canvas->rect().Stretch();
  }

  void Settle() {
    for (int i = 0; i < 40; ++i) rt.Tick(1.0 / 60.0);
  }
  // Pixels of the label's rectangle darker (ink) or lighter (light text) than `threshold`.
  int TextPixels(const engine::Text* label, bool dark, float threshold) {
    engine::Rect r = label->node()->rect().WorldRect();
    engine::Vec2 a = backend.CanvasToPixel(r.min()), b = backend.CanvasToPixel(r.max());
    int count = 0;
    for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
      for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x) {
        float l = Luminance(backend.PixelAt(x, y));
        if (dark ? l < threshold : l > threshold) ++count;
      }
    return count;
  }
  // Every graphic of the page lies on the canvas, and its labels are readable at the canvas scale.
  void ExpectLaidOutOnTheCanvas(engine::Node* root) {
    std::vector<engine::Graphic*> graphics;
    root->GetComponentsInChildren(graphics);
    ASSERT_FALSE(graphics.empty());
    const engine::Rect bounds = engine::Canvas::Bounds();
    for (auto* g : graphics) {
      engine::Rect r = g->node()->rect().WorldRect();
      if (r.width >= bounds.width) continue;  // the full-screen background
      EXPECT_TRUE(bounds.Contains(r.min()) && bounds.Contains(r.max())) << g->node()->name;
      if (auto* text = dynamic_cast<engine::Text*>(g)) {
        EXPECT_GE(text->fontSize, 36) << g->node()->name;
      }
    }
  }
  std::string Save(const std::string& name) {
    std::string path = std::string(SCREENSHOT_DIR) + "/" + name;
    backend.SaveScreenshot(path);
    return path;
  }

  engine::Runtime rt;
  engine::OffscreenBackend backend{540, 960};
  engine::Node* canvas = nullptr;
};

engine::Text* Label(engine::Node* root, const char* path) {
  engine::Node* n = root->Find(path);
  return n ? n->GetComponent<engine::Text>() : nullptr;
}

// A label that must show: its path, ink on parchment (dark) or light text, the luminance that
// counts as drawn and how many pixels at least.
struct Ink {
  const char* path;
  bool dark;
  float threshold;
  int pixels;
};

TEST_F(ChannelScreenshotTest, EachPageIsDrawnOnTheCanvasWithItsLabels) {
  // Each page: its picture, how it is built and shown, its labels and what else only it has.
  struct PageShot {
    const char* file;
    std::function<engine::Node*()> build;
    std::function<void(engine::Node* root)> show;
    std::vector<Ink> labels;
    std::function<void(engine::Node* root)> more;
  };
  const PageShot pages[] = {
      {"taptap_login.png", [&] { return BuildTaptapLogin(canvas)->node(); },
       [](engine::Node* root) { root->GetComponent<TaptapLogin>()->ShowLoginPage(); },
       {{"Bg/Panel/Heading", true, 0.35f, 150}, {"Bg/Title", false, 0.8f, 400}},  // light title on the sea
       [&](engine::Node* root) {
         auto* page = root->GetComponent<TaptapLogin>();
         EXPECT_GT(TextPixels(page->_versionText, false, 0.6f), 20);
         // The tick box is drawn empty: no accent in it yet.
         engine::Vec2 tick = backend.CanvasToPixel(page->_agreeToggleImage->node()->rect().WorldRect().center());
         EXPECT_GT(Luminance(backend.PixelAt(static_cast<int>(tick.x), static_cast<int>(tick.y))), 0.8f);
       }},
      {"taptap_anti_prompt.png", [&] { return BuildTaptapAntiPrompt(canvas)->node(); },
       [](engine::Node* root) { static_cast<void>(root->GetComponent<TaptapAntiPrompt>()->OnShow()); },
       {{"Bg/Panel/Title", true, 0.35f, 150},
        {"Bg/Panel/Message", true, 0.35f, 300},
        {"Bg/Panel/ReAnti/Label", true, 0.2f, 100}},  // dark label on the warm button
       {}},
  };
  for (const PageShot& shot : pages) {
    SCOPED_TRACE(shot.file);
    engine::Node* root;
    {
      engine::BuildScope scope;
      root = shot.build();
    }
    rt.Tick(1.0 / 60.0);
    shot.show(root);
    Settle();
    backend.Render();
    Save(shot.file);
    ExpectLaidOutOnTheCanvas(root);
    for (const Ink& ink : shot.labels) {
      const engine::Text* label = Label(root, ink.path);
      ASSERT_TRUE(label) << ink.path;
      EXPECT_GT(TextPixels(label, ink.dark, ink.threshold), ink.pixels) << ink.path;
    }
    if (shot.more) shot.more(root);
    root->SetActive(false);  // the next page is drawn alone
  }
}

}  // namespace
