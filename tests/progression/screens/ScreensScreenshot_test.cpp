// Offscreen renders of the progression screens in a typical state, written to the screenshots
// folder for people to look at; each also checks that every label's text fits its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/widgets/painter.h"
#include "audio/设置界面.h"
#include "progression/screens/加点按钮.h"
#include "progression/screens/成就按钮.h"
#include "ui/look/PageLook.h"

namespace screens_test {
namespace {

class ScreensScreenshotTest : public ScreensTest {
 protected:
  ScreensScreenshotTest() {
    shot.Attach(rt);
    ui = 1;  // the backend installed the widgets' input
    // Some history: voyages, draws and a first claim.
    Build();
    achievements->存储成就("2*0", 12);
    achievements->存储成就("7*0", 150);
    achievements->存储成就("3*0", 64);
    Seconds(12);  // the banner has announced all five
  }

  void Save(const std::string& name) {
    shot.Render();
    shot.SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png");
  }
  // Every visible label under `root` holds its text inside its box.
  void ExpectTextsFit(engine::Node* root) {
    std::vector<engine::Text*> labels;
    root->GetComponentsInChildren(labels);
    for (engine::Text* t : labels) {
      if (t->text.empty()) continue;
      const engine::Rect box = t->node()->rect().rect();
      SCOPED_TRACE(t->node()->name + ": " + t->text);
      // A wrapping label measured at its width must not be taller than its box, a single line not
      // wider.
      const engine::Vec2 size = engine::TextMetrics::Current().Measure(t->text, t->style(), t->wrap ? box.width : 0);
      EXPECT_LE(size.x, box.width + 1);
      EXPECT_LE(size.y, box.height + 1);
    }
  }
  // Distinct colours in a horizontal line of pixels across the canvas at height y: a blank or
  // one-colour screen has few.
  int ColoursAcross(float y) {
    std::vector<std::uint32_t> seen;
    for (float x = 4; x < engine::Canvas::kWidth; x += 8) {
      const engine::Vec2 px = shot.CanvasToPixel({x, y});
      const std::uint32_t c = shot.PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return static_cast<int>(seen.size());
  }

  engine::OffscreenBackend shot{540, 960};
};

TEST_F(ScreensScreenshotTest, SkillTreeWithSomeNodesBought) {
  tree->node()->SetActive(true);
  tree->获取点数(120, 0);
  for (int node : {0, 0, 0, 0, 3, 3, 3, 7, 7, 1, 2}) {  // in an order the tree allows
    tree->model.当前按钮 = node;
    tree->点技能();
  }
  Seconds(5);  // tips and banners gone
  Save("skill_tree");
  ExpectTextsFit(tree->node());
  EXPECT_GT(ColoursAcross(1135), 12) << "the tree's nodes are drawn";
  EXPECT_EQ(Label(tree->node(), "Bg/Tree/Node0/Level/Text"), "4/4");
}

TEST_F(ScreensScreenshotTest, PurchaseDialog) {
  tree->node()->SetActive(true);
  tree->获取点数(20, 0);
  tree->点击加点(1);
  Seconds(0.8);
  Save("skill_purchase_dialog");
  ExpectTextsFit(tree->node());
  EXPECT_TRUE(tree->确认窗口->node()->activeSelf());
}

TEST_F(ScreensScreenshotTest, DescriptionAndTipOverTheTree) {
  tree->node()->SetActive(true);
  tree->点击加点(10);  // locked: a tip
  tree->节点[6]->显示介绍();
  Seconds(0.5);
  Save("skill_description_and_tip");
  ExpectTextsFit(tree->node());
}

TEST_F(ScreensScreenshotTest, AchievementsList) {
  // One claimed, some claimable, the rest on their way.
  achievements->node()->SetActive(true);
  Frames(1);
  for (成就按钮* row : achievements->行)
    if (row->成就().成就id == 2001) row->领取();
  achievements->node()->SetActive(false);
  achievements->node()->SetActive(true);
  Seconds(4);  // the claim's tip is gone
  Save("achievements");
  ExpectTextsFit(achievements->node());
  // The first row is claimable: its button in the accent.
  const engine::Rect first = achievements->成就栏父物体->GetChild(0)->GetComponent<成就按钮>()->领取按钮->node()->rect().WorldRect();
  const engine::Vec2 px = shot.CanvasToPixel({first.x + 30, first.center().y});
  const std::uint32_t argb = shot.PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
  EXPECT_NEAR(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>(look::kAccent.r * 255), 6);
  // The end of the list: the claimed entry, last, with its seal.
  engine::Node* content = achievements->成就栏父物体;
  content->rect().SetLocalPosition({0, content->rect().sizeDelta.y - 1720, 0});
  Frames(1);
  Save("achievements_end");
  成就按钮* last = content->GetChild(content->childCount() - 1)->GetComponent<成就按钮>();
  EXPECT_TRUE(last->领取标记->activeSelf());
  EXPECT_EQ(last->成就().成就id, 2001);
}

TEST_F(ScreensScreenshotTest, BannerOverTheSkillTree) {
  tree->node()->SetActive(true);
  achievements->存储成就("6*0", 1);
  Seconds(0.9);
  Save("achievement_banner");
  ExpectTextsFit(banner->node());
  EXPECT_EQ(banner->成就名称->text, "抵达彼岸");
}

}  // namespace
}  // namespace screens_test
