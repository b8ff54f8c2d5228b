// The launch scene as the player meets it: the title page's buttons, the settings panel with its
// privacy page, the tips, and a picture of it all.
#include "scenes/LaunchScene.h"

#include <gtest/gtest.h>

#include "audio/设置界面.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/graphic.h"
#include "scenes/SceneRegistry.h"
#include "startup/pages/YinsiShow.h"
#include "support/CleanStateTest.h"
#include "support/SceneDriver.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"

using namespace engine;
using test_support::FindPath;
using test_support::Tap;

namespace {

class LaunchSceneTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    DebugLog::SetEcho(false);
    backend.Attach(rt);
    RegisterScenes(rt.scenes());
    rt.scenes().LoadSceneNow(kLaunchScene);
    rt.Advance(0.1);
  }
  int ActiveTips() {
    std::vector<TipSlider*> tips;
    if (Node* layer = FindPath(rt, "Tips")) layer->GetComponentsInChildren(tips);
    return static_cast<int>(tips.size());
  }
  Runtime rt;
  OffscreenBackend backend{540, 960};
};

TEST_F(LaunchSceneTest, StartSaysTheVoyageIsNotOpenYetWithATip) {
  Node* start = FindPath(rt, "Title/Bg/Panel/Start");
  ASSERT_NE(start, nullptr);
  Tap(rt, start);
  rt.Advance(0.2);
  EXPECT_EQ(ActiveTips(), 1);
  rt.Advance(4);
  EXPECT_EQ(ActiveTips(), 0);  // back in the pool
}

TEST_F(LaunchSceneTest, SettingsOpenOverTheTitleAndLeadToThePrivacyPolicy) {
  Node* panel = FindPath(rt, "Overlays/SettingsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeInHierarchy());  // hidden until asked
  Node* start = FindPath(rt, "Title/Bg/Panel/Start");
  Tap(rt, FindPath(rt, "Title/Bg/Panel/Settings"));
  rt.Advance(1);
  EXPECT_TRUE(panel->activeInHierarchy());

  Tap(rt, start);  // under the veil: the title takes no taps while the panel is open
  rt.Advance(0.2);
  EXPECT_EQ(ActiveTips(), 0);

  YinsiShow* privacy = nullptr;
  for (auto& scene : rt.scenes().loaded())
    for (auto& root : scene->roots())
      if (!privacy) privacy = root->GetComponentInChildren<YinsiShow>(true);
  ASSERT_NE(privacy, nullptr);
  EXPECT_FALSE(privacy->IsShowing());
  Tap(rt, FindPath(rt, "Overlays/SettingsPanel/Box/Privacy"));
  rt.Advance(1);
  EXPECT_TRUE(privacy->IsShowing());
  EXPECT_NE(privacy->_context->text.find("隐私政策"), std::string::npos);
}

TEST_F(LaunchSceneTest, ScreenshotOfTheSettingsPanelUnderThreeTips) {
  Tap(rt, FindPath(rt, "Title/Bg/Panel/Settings"));
  rt.Advance(1);
  for (const char* tip : {"音量已保存", "隐私政策与用户协议可随时查看", "按 Esc 关闭设置"}) TipQueue::ShowTipAction(tip);
  rt.Advance(0.9);
  backend.Render();
  backend.SaveScreenshot(std::string(SCREENSHOT_DIR) + "/launch_settings_and_tips.png");
  EXPECT_EQ(ActiveTips(), 3);
  // The panel's parchment shows in the middle of the screen, over the darkened title.
  const Rect box = FindPath(rt, "Overlays/SettingsPanel/Box")->rect().WorldRect();
  const Vec2 p = backend.CanvasToPixel({box.x + 40, box.y + 40});
  const std::uint32_t argb = backend.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_GT((argb >> 16) & 0xFF, 180u) << "parchment is light";
}

}  // namespace
