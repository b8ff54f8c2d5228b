// An offscreen render of the settings panel over the home harbour: the parchment box with its
// deep-blue header and title, the veil darkening what lies behind, everything inside the canvas and
// every label big enough to read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "support/AudioTestKit.h"
#include "support/SettingsPanelFixture.h"
#include "ui/look/PageLook.h"

using namespace audiotest;
using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr unsigned Rgb(Color c) {
  auto byte = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}
constexpr unsigned kSeaTop = Rgb(look::kSea);

bool Near(std::uint32_t argb, Color c, int tolerance) {
  const unsigned rgb = Rgb(c);
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((argb >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

class SettingsScreenshotTest : public SettingsPanelTest {
 protected:
  SettingsScreenshotTest() {
    AudioManager::I();
    engine::Node* sea = canvas->AddChild("Sea");
    sea->rect().Stretch();
    look::AddSeaBackground(sea);
    look::AddLabel(canvas, "Harbour", "远航", 120, look::kParchmentLight, {0, 620}, {900, 160})->bold = true;
    BuildPanel();
  }
  std::uint32_t At(Vec2 canvasPoint) {
    const Vec2 px = shot.CanvasToPixel(canvasPoint);
    return shot.PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  int PixelsNear(Rect r, Color c, int tolerance) {
    const Vec2 a = shot.CanvasToPixel({r.x, r.y + r.height}), b = shot.CanvasToPixel({r.x + r.width, r.y});
    int count = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
        count += Near(shot.PixelAt(x, y), c, tolerance);
    return count;
  }

  engine::OffscreenBackend shot{540, 960};
};

TEST_F(SettingsScreenshotTest, SettingsPanelOverTheHarbour) {
  shot.Attach(rt);
  ui.panel->出现使用();
  Seconds(0.7);
  shot.Render();
  shot.SaveScreenshot(SCREENSHOT_DIR "/settings_panel.png");

  const Rect box = ui.move->node()->rect().WorldRect();
  EXPECT_EQ(box, (Rect{90, 210, 900, 1500})) << "the box rests in the middle of the screen";
  // Parchment between the controls, the header deep blue with its title drawn in parchment.
  EXPECT_TRUE(Near(At({box.x + 60, box.y + 302}), look::kParchment, 2));
  const Rect header = ui.panel->node()->Find("Box/Header")->rect().WorldRect();
  EXPECT_TRUE(Near(At({header.x + 120, header.center().y}), look::kNavy, 2));
  EXPECT_GT(PixelsNear({header.center().x - 80, header.y + 40, 160, 100}, look::kParchmentLight, 24), 300);
  // The veil darkens the harbour around the box.
  const std::uint32_t behind = At({40, 1880});
  EXPECT_LT(static_cast<int>(behind & 0xFF), (kSeaTop & 0xFF) / 2);
  // The slider handles and buttons are in the accent colour.
  EXPECT_GT(PixelsNear(ui.settings->_privacyButton->node()->rect().WorldRect(), look::kAccent, 4), 2000);

  std::vector<engine::Text*> labels;
  ui.panel->node()->GetComponentsInChildren(labels);
  ASSERT_GE(labels.size(), 6u);
  for (engine::Text* label : labels) {
    SCOPED_TRACE(label->node()->name + ": " + label->text);
    EXPECT_GE(label->fontSize, 36);
    const Rect r = label->node()->rect().WorldRect();
    EXPECT_TRUE(engine::Canvas::Bounds().Contains(r.min()) && engine::Canvas::Bounds().Contains(r.max()));
  }
}

}  // namespace
