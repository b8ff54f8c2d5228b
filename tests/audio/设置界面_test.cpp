// The pop-up panel's slide: how long the veil takes, when the panel reports, and hiding from
// wherever the box has got to.
#include "audio/设置界面.h"

#include <vector>

#include "engine/core/time.h"
#include "support/AudioTestKit.h"
#include "support/SettingsPanelFixture.h"

using namespace audiotest;

namespace {

// The panel is built but hidden when a test starts. Frames are 1/50 s, so the half-second slide
// takes 25 of them, and the frame counts in the tests are chosen around that number.
class PanelTest : public SettingsPanelTest {
 protected:
  PanelTest() {
    BuildPanel();
    ui.panel->ShowCloseAction.Add([this](bool shown) {
      reports.push_back(shown);
      activeWhenReported = ui.panel->node()->activeSelf();
    });
  }
  float Veil() const { return ui.panel->背景板->color.a; }
  engine::Vec3 Box() const { return ui.move->node()->rect().localPosition(); }

  std::vector<bool> reports;
  // Overwritten by every report, so it holds the panel's state at the latest one.
  bool activeWhenReported = false;
};

TEST_F(PanelTest, AHalfSecondMoveBringsTheVeilUpInHalfASecondAndReportsOnce) {
  ui.panel->出现使用();
  EXPECT_TRUE(ui.panel->node()->activeSelf());
  EXPECT_EQ(Veil(), 0);
  EXPECT_EQ(Box(), (engine::Vec3{0, -1900, 0}));
  // 24 frames are 0.48 s of the 0.5 s move, so the veil stands at 0.48 / 0.5 = 0.96. The 25th
  // frame completes it and brings the report.
  Frames(24);
  EXPECT_NEAR(Veil(), 0.96f, 1e-4);
  EXPECT_TRUE(reports.empty());
  Frames(1);
  EXPECT_EQ(Veil(), 1);
  EXPECT_EQ(reports, std::vector<bool>{true});
  Frames(10);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(Box(), (engine::Vec3{0, 0, 0}));
}

TEST_F(PanelTest, HidingFadesTheVeilReportsAndThenDeactivates) {
  ui.panel->出现使用();
  Frames(30);
  ui.panel->消失使用();
  // 12 frames are 0.24 s, which takes 0.48 off a full veil and leaves 0.52. The 13 frames below
  // complete the 25.
  Frames(12);
  EXPECT_NEAR(Veil(), 0.52f, 1e-4);
  EXPECT_TRUE(ui.panel->node()->activeSelf());
  Frames(13);
  EXPECT_EQ(Veil(), 0);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
  EXPECT_TRUE(activeWhenReported) << "false is reported just before the panel goes";
  EXPECT_FALSE(ui.panel->node()->activeSelf());
  EXPECT_EQ(Box(), (engine::Vec3{0, -1900, 0}));
}

TEST_F(PanelTest, HidingMidwayStartsFromWhereTheBoxIsAndCallsTheAppearOff) {
  ui.panel->出现使用();
  Frames(10);
  const engine::Vec3 midway = Box();
  // Strictly between the two resting places, otherwise the hide would not start midway.
  ASSERT_GT(midway.y, -1900);
  ASSERT_LT(midway.y, 0);
  ui.panel->消失使用();
  EXPECT_EQ(Box(), midway);
  Frames(1);
  EXPECT_LT(Box().y, midway.y) << "the box turned back at once";
  Frames(30);
  EXPECT_EQ(reports, std::vector<bool>{false}) << "the called-off appear never reports";
  EXPECT_FALSE(ui.panel->node()->activeSelf());
}

TEST_F(PanelTest, ShowingAgainWhileHidingComesBackUpAndStaysShown) {
  ui.panel->出现使用();
  Frames(30);
  ui.panel->消失使用();
  // Only 5 of the hide's 25 frames run, so it is cut short and no false comes between the two
  // trues.
  Frames(5);
  ui.panel->出现使用();
  Frames(30);
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  EXPECT_TRUE(ui.panel->node()->activeSelf());
  EXPECT_EQ(Veil(), 1);
}

TEST_F(PanelTest, HidingAHiddenPanelDoesNothing) {
  ui.panel->消失使用();
  // Longer than a whole slide, so a late report would be caught too.
  Frames(30);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(ui.panel->node()->activeSelf());
}

}  // namespace
