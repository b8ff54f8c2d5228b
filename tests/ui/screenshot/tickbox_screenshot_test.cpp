// The tick box drawn at the sizes and places the game uses it, rendered offscreen: its outline is
// one unbroken ring of ink, whatever fraction of a pixel the box starts at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "ui/look/PageLook.h"

using TickBoxScreenshotTest = test_support::CleanStateTest;

using namespace engine;

namespace {

struct Placement {
  float size;
  Vec2 center;
  bool ticked;
};

// Runs of ink pixels along a line of pixels from `from`, `steps` pixels in the direction `step`: a
// whole outline is crossed in exactly two runs (one side, then the other).
int InkRuns(OffscreenBackend& shot, int x, int y, int dx, int dy, int steps) {
  auto dark = [&](int k) {
    const std::uint32_t argb = shot.PixelAt(x + k * dx, y + k * dy);
    return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF) < 300;
  };
  int runs = 0;
  for (int k = 1; k < steps; ++k) runs += dark(k) && !dark(k - 1);
  return runs;
}

TEST_F(TickBoxScreenshotTest, TheOutlineIsWholeAtEveryPlace) {
  DebugLog::SetEcho(false);
  const Placement placements[] = {
      {76, {-400, 300}, false},  {76, {-149.5f, 300}, false}, {76, {100.25f, 300.5f}, false},
      {72, {350.75f, 300}, false}, {76, {-400, -100}, true},  {76, {-149.5f, -100}, true},
      {76, {100.25f, -100.5f}, true}, {72, {350.75f, -100}, true}, {200, {0, -500}, false},
  };
  Runtime rt;
  OffscreenBackend shot(540, 960);
  std::vector<Node*> boxes;
  shot.Attach(rt);
  {
    BuildScope scope;
    Node* root = rt.scenes().ActiveScene().CreateRoot("Boxes");
    Node* bg = look::AddPageRoot(root);
    bg->AddComponent<Image>()->color = look::kParchment;
    for (size_t i = 0; i < std::size(placements); ++i) {
      const Placement& p = placements[i];
      Node* n = bg->AddChild("Box" + std::to_string(i));
      n->rect().Place({0.5f, 0.5f}, p.center, {p.size, p.size});
      n->AddComponent<Image>()->sprite = look::TickBoxSprite(p.ticked);
      boxes.push_back(n);
    }
  }
  // Twice: the first frame draws the sprites straight, later ones from their cached pictures.
  for (int frame = 0; frame < 3; ++frame) {
    rt.Tick(1.0 / 60);
    shot.Render();
    SCOPED_TRACE("frame " + std::to_string(frame));
    for (size_t i = 0; i < boxes.size(); ++i) {
      SCOPED_TRACE("box " + std::to_string(i));
      const Rect r = boxes[i]->rect().WorldRect();
      const Vec2 topLeft = shot.CanvasToPixel({r.x, r.y + r.height});
      const Vec2 bottomRight = shot.CanvasToPixel({r.x + r.width, r.y});
      const int x0 = static_cast<int>(topLeft.x) - 3, y0 = static_cast<int>(topLeft.y) - 3;
      const int w = static_cast<int>(bottomRight.x - topLeft.x) + 6, h = static_cast<int>(bottomRight.y - topLeft.y) + 6;
      // Lines across the box near its edges, clear of the tick's stroke, through the rounded
      // corners' reach, where the seams of a rounded fill would show.
      for (float at : {0.12f, 0.88f}) {
        const int y = static_cast<int>(topLeft.y + (bottomRight.y - topLeft.y) * at);
        const int x = static_cast<int>(topLeft.x + (bottomRight.x - topLeft.x) * at);
        EXPECT_EQ(InkRuns(shot, x0, y, 1, 0, w), 2) << "across at row " << y;
        if (!placements[i].ticked || at < 0.5f) {  // the tick's stroke ends near the right side
          EXPECT_EQ(InkRuns(shot, x, y0, 0, 1, h), 2) << "down at column " << x;
        }
      }
    }
  }
  shot.SaveScreenshot(std::string(SCREENSHOT_DIR) + "/ui_tick_boxes.png");
}

}  // namespace
