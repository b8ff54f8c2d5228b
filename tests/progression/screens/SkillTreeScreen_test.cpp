// The skill-tree screen as a player meets it: taps on nodes, the purchase dialog, the two rewarded
// placements with their prompts, and what the nodes show.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "ads/CsjBannerAndReward.h"
#include "ads/CsjRewardAd.h"
#include "audio/设置界面.h"
#include "progression/screens/ScreenBack.h"
#include "progression/screens/加点按钮.h"

namespace screens_test {
namespace {

// Each test starts with the tree already open, no points and the two reward requests of that
// opening already made. Taps go through the event system at a node's centre, so a panel still
// sliding or covering the tree matters, which is why the tests wait between steps.
class SkillTreeScreenTest : public ScreensTest {
 protected:
  SkillTreeScreenTest() {
    Build();
    tree->node()->SetActive(true);
    Frames(1);
  }
  engine::Node* Cell(int i) { return TreeNode("Bg/Tree/Node" + std::to_string(i)); }
  bool DialogShown() { return TreeNode("PurchaseDialog")->activeSelf(); }
  // Used for any state of the dialog, a maxed node included. It does not wait for the box to leave
  // again, so a test that taps the tree next adds its own wait.
  void Confirm() {
    Seconds(0.7);  // the box has slid in
    Tap(TreeNode("PurchaseDialog/Box/Confirm"));
  }
  // The placement keeps its ad under a more general type, so the pair is recovered by a cast. Null
  // comes back when the placement holds no such pair.
  std::shared_ptr<CsjRewardAd> RewardUnit(AdAnchorPageItem& anchor) {
    auto pair = std::dynamic_pointer_cast<CsjBannerAndReward>(anchor._bannerAndReward);
    return pair ? pair->RewardAd() : nullptr;
  }
};

TEST_F(SkillTreeScreenTest, EveryNodeOfTheTableIsOnTheTreeWithItsNameAndLevel) {
  ASSERT_EQ(tree->节点.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Label(Cell(i), "Level/Text"), "0/" + std::to_string(tree->model.所有按钮[i].最大等级));
    // The expected name comes from the node's row for level 0, the level every node has at the
    // start.
    EXPECT_EQ(Label(Cell(i), "Name"), tree->model.行(i, 0)->name_desc);
    // Only a node that can be bought shows the plus sign.
    EXPECT_EQ(Find(Cell(i), "Plus")->activeSelf(), tree->model.前置达成(i));
  }
  EXPECT_EQ(Label(tree->node(), "Bg/Header/Points"), "0");
  // Roots are open (white), nodes behind a prerequisite are locked (grey).
  EXPECT_EQ(tree->节点[0]->图片->color, engine::Color::White());
  // Node 3 stands behind node 0, which has no levels yet.
  EXPECT_NE(tree->节点[3]->图片->color, engine::Color::White());
}

TEST_F(SkillTreeScreenTest, BuyingALevelThroughTheDialog) {
  // The first level costs 3, so the header goes from 10 to 7 after the purchase.
  tree->获取点数(10);
  EXPECT_EQ(Label(tree->node(), "Bg/Header/Points"), "10");
  Tap(Cell(0));
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(tree->确认窗口文字->text, "是否消耗3技能点升级此技能？");
  // The detail line speaks of the level about to be bought, not the current one: at level 0 it
  // already names the 3% that the bonus field holds after the purchase.
  EXPECT_EQ(tree->_dialogDetail->text, "下一级：抽到健康卡时，有3%的概率额外获得一张");
  Confirm();
  EXPECT_EQ(tree->model.所有按钮[0].当前等级, 1);
  EXPECT_EQ(Label(Cell(0), "Level/Text"), "1/4");
  EXPECT_EQ(Label(tree->node(), "Bg/Header/Points"), "7");
  EXPECT_FLOAT_EQ(tree->model.额外健康卡概率, 3);
  EXPECT_EQ(Tips().back(), "技能加点成功");
  Seconds(0.7);
  EXPECT_FALSE(DialogShown()) << "the dialog closes after the purchase";
  EXPECT_EQ(achievements->读取成就("8*0"), 1) << "the purchase is counted";
}

TEST_F(SkillTreeScreenTest, RefusedClicksSayWhyAndOpenNoDialog) {
  // With no points at all this node could be refused for either reason; the missing prerequisite
  // is reported first, and points are only mentioned for a node that is open.
  Tap(Cell(3));  // behind 健康卡加成, which is not maxed
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Tips().back(), "前置未达成：健康卡加成");
  Tap(Cell(0));
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(Tips().back(), "技能点数不足，需要3点");
}

TEST_F(SkillTreeScreenTest, AMaxedNodeLightsItsLinksOpensItsFollowerAndSaysSoInTheDialog) {
  // Enough for all four levels of node 0, so that only reaching the maximum can stop the
  // purchases.
  tree->获取点数(40);
  for (int level = 0; level < 4; ++level) {
    Tap(Cell(0));
    Confirm();
    // The dialog needs this time to leave before the next tap can reach the node under it.
    Seconds(0.7);
  }
  EXPECT_TRUE(tree->model.所有按钮[0].点满());
  EXPECT_FALSE(Find(Cell(0), "Plus")->activeSelf());
  EXPECT_EQ(tree->节点[3]->图片->color, engine::Color::White()) << "强身健体 is open now";
  // A maxed node still opens the dialog, so the confirm button can be pressed and has to leave the
  // points alone.
  Tap(Cell(0));
  ASSERT_TRUE(DialogShown());
  EXPECT_EQ(tree->确认窗口文字->text, "已加满");
  const int before = tree->model.剩余点数;
  Confirm();
  EXPECT_EQ(tree->model.剩余点数, before) << "confirming a maxed node does nothing";
}

// The box hangs below the node's plate; near an edge of the screen it slides back in, whole, with
// the rim drawn around its paper.
TEST_F(SkillTreeScreenTest, TheDescriptionBoxStaysWholeOnTheScreen) {
  engine::Node* rim = TreeNode("DescriptionLayer/Description")->Find("Rim");
  ASSERT_NE(rim, nullptr);
  for (int i : {0, 2, 6, 13, 14}) {
    SCOPED_TRACE(i);
    tree->节点[static_cast<size_t>(i)]->显示介绍();
    // The rim is measured instead of the box itself because it is the outermost part: if it is
    // inside the canvas, so is the paper.
    const engine::Rect r = rim->rect().WorldRect();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, engine::Canvas::kWidth);
    EXPECT_LE(r.y + r.height, engine::Canvas::kHeight);
  }
}

TEST_F(SkillTreeScreenTest, TheDescriptionBoxShowsTheCurrentLevelAndHidesAtTheNextTap) {
  Tap(Find(Cell(10), "Info"));
  engine::Node* box = TreeNode("DescriptionLayer/Description");
  ASSERT_TRUE(box->activeSelf());
  EXPECT_EQ(Label(box, "Name"), "航速提升·A");
  // At level 0 the text closes with a note that the skill is not learned yet.
  EXPECT_EQ(Label(box, "Text"), "提高里程卡A的前进里程（未学习）");
  Seconds(0.2);
  // The title is tapped because any tap hides the box, not just one on the box or on its Info
  // button.
  Tap(TreeNode("Bg/Header/Title"));
  Frames(1);
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(SkillTreeScreenTest, AdsLoadWhenTheScreenOpensAndAreDisposedWhenItCloses) {
  // Opening the tree in the constructor asked for both videos, the reset one first and the extra
  // points second.
  ASSERT_EQ(network->state().rewardRequests.size(), 2u);
  EXPECT_EQ(network->state().rewardRequests[0].codeId, SDKManager::I()->ResetPoint().value());
  EXPECT_EQ(network->state().rewardRequests[1].codeId, SDKManager::I()->GetPoint().value());
  Frames(2);  // the videos arrive
  ASSERT_TRUE(RewardUnit(tree->_resetAllPoint)->RewardAdInstance());
  Tap(TreeNode("Bg/Header/Back"));
  EXPECT_FALSE(tree->node()->activeSelf());
  EXPECT_FALSE(RewardUnit(tree->_resetAllPoint)->RewardAdInstance());
  EXPECT_FALSE(RewardUnit(tree->_watchAdGetPoint)->RewardAdInstance());
  // Closing drops both videos but must not ask for replacements, so the count stays at 2 until the
  // next opening adds two more.
  EXPECT_EQ(network->state().rewardRequests.size(), 2u) << "disposed without loading the next";
  tree->node()->SetActive(true);
  EXPECT_EQ(network->state().rewardRequests.size(), 4u) << "loaded again on the next opening";
}

TEST_F(SkillTreeScreenTest, TheResetPromptRefundsEveryPointAfterTheAdvert) {
  tree->获取点数(10);
  Tap(Cell(0));
  Confirm();
  Seconds(0.7);
  ASSERT_EQ(tree->model.剩余点数, 7);
  // Counted just before the prompt, so the check below sees only the one request that follows the
  // watched advert.
  const size_t requests = network->state().rewardRequests.size();
  Tap(TreeNode("Bg/Reset"));
  ASSERT_TRUE(TreeNode("ResetPrompt")->activeSelf());
  Seconds(0.7);
  Tap(TreeNode("ResetPrompt/Box/Watch"));
  // The local network plays the advert, rewards it and closes it within the tap, so the 3 points
  // spent are back at once: 7 becomes 10.
  EXPECT_EQ(tree->model.剩余点数, 10);
  EXPECT_EQ(tree->model.所有按钮[0].当前等级, 0);
  EXPECT_FLOAT_EQ(tree->model.额外健康卡概率, 0);
  EXPECT_EQ(Label(Cell(0), "Level/Text"), "0/4");
  EXPECT_EQ(Tips().back(), "重置点数成功");
  EXPECT_EQ(network->state().rewardRequests.size(), requests + 1) << "the next reset advert is asked for";
  Seconds(0.7);
  EXPECT_FALSE(TreeNode("ResetPrompt")->activeSelf());
}

TEST_F(SkillTreeScreenTest, TheExtraPointsPromptGivesTheConstantsPointsAndCancelGivesNothing) {
  // Cancel comes first, while the counter is still 0, so a point granted by mistake would show.
  // The same prompt is then opened again and watched to its end.
  Tap(TreeNode("Bg/AddPoint"));
  Seconds(0.7);
  Tap(TreeNode("PointsPrompt/Box/Cancel"));
  EXPECT_EQ(tree->model.剩余点数, 0);
  Seconds(0.7);
  Tap(TreeNode("Bg/AddPoint"));
  Seconds(0.7);
  Tap(TreeNode("PointsPrompt/Box/Watch"));
  EXPECT_EQ(tree->model.剩余点数, 5);
  // Points from an advert raise the total as well as the remainder, so a later reset gives them
  // back too.
  EXPECT_EQ(tree->model.总点数, 5);
  EXPECT_EQ(Label(tree->node(), "Bg/Header/Points"), "5");
  EXPECT_EQ(Tips().back(), "获得技能点 x5");
}

TEST_F(SkillTreeScreenTest, TipsOnThisScreenAppearBetweenTheTreeAndTheAdButtons) {
  Tap(Cell(3));
  std::vector<TipSlider*> sliders;
  rt.scenes().ActiveScene().FindRoot("Tips")->GetComponentsInChildren(sliders);
  ASSERT_EQ(sliders.size(), 1u);
  // Gives the tip time to rise to its resting place before its rectangle is read.
  Seconds(0.9);
  const engine::Rect tip = sliders[0]->node()->rect().WorldRect();
  for (const char* button : {"Bg/Reset", "Bg/AddPoint"}) {
    const engine::Rect b = TreeNode(button)->rect().WorldRect();
    // Y grows upward: the tip's lower edge must be above the upper edge of each button, and its
    // upper edge below the lower edge of each node.
    EXPECT_GT(tip.y, b.y + b.height) << button << " stays uncovered";
  }
  for (加点按钮* node : tree->节点) {
    const engine::Rect n = node->node()->rect().WorldRect();
    EXPECT_LT(tip.y + tip.height, n.y) << "the nodes stay uncovered";
  }
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

// Esc on the desktop closes the topmost thing of these screens, one press at a time.
TEST_F(SkillTreeScreenTest, EscapeClosesTheTopmostPanelFirst) {
  // Points are needed here only so that the tap opens the dialog instead of a refusal.
  tree->获取点数(10);
  Tap(Cell(0));
  Seconds(0.7);
  ASSERT_TRUE(DialogShown());
  // Each call closes one thing and returns true: the dialog, then the description, then the tree
  // itself. The checks in between make sure the tree stays open until its turn.
  EXPECT_TRUE(CloseTopProgressionScreen(tree, achievements));
  Seconds(0.7);
  EXPECT_FALSE(DialogShown());
  EXPECT_TRUE(tree->node()->activeSelf());
  tree->节点[0]->显示介绍();
  EXPECT_TRUE(CloseTopProgressionScreen(tree, achievements));
  EXPECT_FALSE(TreeNode("DescriptionLayer/Description")->activeSelf());
  EXPECT_TRUE(tree->node()->activeSelf());
  EXPECT_TRUE(CloseTopProgressionScreen(tree, achievements));
  EXPECT_FALSE(tree->node()->activeSelf());
  EXPECT_FALSE(CloseTopProgressionScreen(tree, achievements)) << "nothing of ours is open: the caller goes on";
}

}  // namespace
}  // namespace screens_test
