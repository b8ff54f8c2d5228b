/*
 * Drives the skill tree model without a screen, from clicks and purchases to resets, advert
 * rewards and the save. A click selects a node and tells whether a dialog opens; the confirmation
 * after it buys a level of the selected node, which charges its cost, sets the bonus, counts the
 * purchase under "8*0" and writes the save. Trees built over the same context share the pool,
 * store and log, so a second tree that calls 读取数据 stands for the next launch. The last test leaves
 * the small fixture layout and checks that every node of the default one can be reached.
 */
#include "progression/skilltree/SkillTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "progression/ProgressFixture.h"
#include "support/CleanStateTest.h"

namespace progression {
namespace {

using testing::FixtureLayout;
using testing::ProgressFixture;

// The fixture is a base class, so its pool and store exist before the tree member is built over
// them. The five nodes are: 0, open, with three levels, the first two costing 3 and 5; 1, behind
// node 0; 2, open, with one level; 3, behind nodes 0 and 2; and 4, a skill with no table rows.
class SkillTreeTest : public test_support::CleanStateTest, public ProgressFixture {
 protected:
  SkillTree tree{context(), FixtureLayout()};
};

TEST_F(SkillTreeTest, MaximumLevelFollowsTheTable) {
  EXPECT_EQ(tree.所有按钮[0].最大等级, 3);
  EXPECT_EQ(tree.所有按钮[1].最大等级, 1);
  // Level 0 has a row of its own, so the maximum is the number of rows less one, and no rows give
  // -1. The level text still reads 0/0, not 0/-1.
  EXPECT_EQ(tree.所有按钮[4].最大等级, -1);  // no rows: counts as maxed
  EXPECT_TRUE(tree.所有按钮[4].点满());
  EXPECT_FALSE(tree.所有按钮[4].显示加号());
  EXPECT_EQ(tree.所有按钮[4].等级显示(), "0/0");
  EXPECT_EQ(tree.所有按钮[0].等级显示(), "0/3");
  EXPECT_TRUE(tree.所有按钮[0].显示加号());
  testing::AddLevel(pool, 2, 1, -3, 4);
  // The refresh takes the maximum from the table again, so the row just added for node 1 raises it
  // from 1 to 2.
  tree.刷新显示();
  EXPECT_EQ(tree.所有按钮[1].最大等级, 2);
}

// Every way a click or a confirmation is refused, and the two ways a click opens the dialog.
TEST_F(SkillTreeTest, ClickAndPurchaseRefusals) {
  struct Case {
    const char* what;
    int points;
    int node;
    int levelBefore;  // of the clicked node
    bool prerequisiteMaxed;
    std::string clickTip;
    std::string dialog;  // empty: no dialog
  };
  // Each case sets points and levels directly and then clicks once. At level 1 the price is that
  // of level 2, so 4 points are refused with a demand for 5, while exactly 3 points are enough for
  // level 1.
  const Case cases[] = {
      {"prerequisite missing", 50, 1, 0, false, "前置未达成：技能11", ""},
      {"too few points", 2, 0, 0, true, "技能点数不足，需要3点", ""},
      {"exactly enough", 3, 0, 0, true, "", "是否消耗3技能点升级此技能？"},
      {"next level's cost", 4, 0, 1, true, "技能点数不足，需要5点", ""},
      {"maxed opens the dialog even without points", 0, 0, 3, true, "", "已加满"},
      {"a skill the table lacks", 0, 4, 0, true, "", "已加满"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkillTree t(context(), FixtureLayout());
    t.剩余点数 = t.总点数 = c.points;
    t.所有按钮[0].当前等级 = c.prerequisiteMaxed ? 3 : 0;
    // Written after the prerequisite's level, because in several cases the clicked node is node 0
    // itself and its own level has to win over the 3 set above.
    t.所有按钮[static_cast<std::size_t>(c.node)].当前等级 = c.levelBefore;
    const SkillClick click = t.点击加点(c.node);
    EXPECT_EQ(click.sound, 音效::游戏通用按钮);
    EXPECT_EQ(click.tip, c.clickTip);
    EXPECT_EQ(click.openDialog, !c.dialog.empty());
    EXPECT_EQ(click.dialogText, c.dialog);
    // A click refused for a missing prerequisite selects nothing and leaves -1. One refused for
    // points still selects the node.
    EXPECT_EQ(t.当前按钮, c.prerequisiteMaxed ? c.node : -1);
  }
}

// The tip keeps the node's own text and names the prerequisites still short of their maximum.
TEST_F(SkillTreeTest, PrerequisiteTipNamesTheMissingNodes) {
  // Both prerequisites of node 3 are short, so both names appear, joined in layout order.
  EXPECT_EQ(tree.点击加点(3).tip, "前置未达成：技能11、技能31");
  tree.所有按钮[2].当前等级 = 1;  // maxed
  EXPECT_EQ(tree.点击加点(3).tip, "前置未达成：技能11");
  // The node's own text replaces the usual words before the colon; the missing names are still
  // added after it.
  tree.所有按钮[1].前置显示文字 = "先学会健康卡加成";
  EXPECT_EQ(tree.点击加点(1).tip, "先学会健康卡加成：技能11");
}

TEST_F(SkillTreeTest, ConfirmRefusals) {
  // Before any click there is nothing to buy.
  EXPECT_FALSE(tree.点技能().bought);

  // Points spent elsewhere between the dialog and the confirmation.
  tree.剩余点数 = tree.总点数 = 3;
  ASSERT_TRUE(tree.点击加点(0).openDialog);
  // The dialog opened on exactly enough points, so the confirmation has to compare points and cost
  // again. Without that the remainder would fall to -1.
  tree.剩余点数 = 2;
  SkillPurchase refused = tree.点技能();
  EXPECT_FALSE(refused.bought);
  EXPECT_EQ(refused.tip, "技能点不足");
  EXPECT_EQ(refused.sound, 音效::报错音效);
  EXPECT_EQ(tree.所有按钮[0].当前等级, 0);
  EXPECT_EQ(tree.剩余点数, 2);

  // A maxed node: confirming changes nothing and says nothing.
  tree.所有按钮[0].当前等级 = 3;
  tree.剩余点数 = 100;
  tree.点击加点(0);
  SkillPurchase nothing = tree.点技能();
  EXPECT_FALSE(nothing.bought);
  EXPECT_TRUE(nothing.tip.empty());
  EXPECT_EQ(tree.剩余点数, 100);
  // Neither the clicks nor the refused confirmations write a save; only a real change does.
  EXPECT_FALSE(store.HasKey(kSaveKey));
}

TEST_F(SkillTreeTest, BuyingSetsTheLevelsValueChargesItsCostAndCounts) {
  // 20 points pay 3 for level 1 and 5 for level 2, which gives the remainders 17 and 12 below.
  tree.剩余点数 = tree.总点数 = 20;
  tree.点击加点(0);
  SkillPurchase first = tree.点技能();
  EXPECT_TRUE(first.bought);
  EXPECT_EQ(first.tip, "技能加点成功");
  EXPECT_EQ(first.sound, 音效::无);
  EXPECT_FLOAT_EQ(tree.额外健康卡概率, 2.9f);  // a chance keeps its fraction
  EXPECT_EQ(tree.剩余点数, 17);
  EXPECT_EQ(tree.所有按钮[0].当前等级, 1);
  EXPECT_EQ(*pool.GetOverPool.find("8*0"), 1);
  EXPECT_TRUE(store.HasKey(kSaveKey));

  // Bought without another click: the node stays selected after a purchase, so each further
  // confirmation buys its next level.
  tree.点技能();  // level 2 replaces the bonus, it does not add
  EXPECT_FLOAT_EQ(tree.额外健康卡概率, 5);
  EXPECT_EQ(tree.剩余点数, 12);
  EXPECT_EQ(*pool.GetOverPool.find("8*0"), 2);

  // Maxed by hand to open nodes 1 and 3 without spending more points.
  tree.所有按钮[0].当前等级 = 3;
  tree.点击加点(1);
  tree.点技能();
  // The table's value is -2.9 and the field is a whole number, so the fraction is dropped and -2
  // remains.
  EXPECT_EQ(tree.健康消耗减少, -2);  // a daily change is truncated toward zero
  tree.点击加点(2);
  tree.点技能();
  EXPECT_EQ(tree.额外行动点, 1);
  tree.点击加点(3);
  tree.点技能();
  EXPECT_FLOAT_EQ(tree.里程01增加, 2.5f);
}

TEST_F(SkillTreeTest, BuyingALevelOfASkillWithNoFieldStillSpendsAndRises) {
  // The first row is level 0 and the second level 1, with value 7 and cost 2. Both are added
  // before the tree is built, so the node has a maximum of 1.
  testing::AddLevel(pool, 6, 1, 0, 0);
  testing::AddLevel(pool, 6, 1, 7, 2);
  SkillTree t(context(), {{6, 1, {}}});
  t.剩余点数 = 2;
  t.点击加点(0);
  EXPECT_TRUE(t.点技能().bought);
  EXPECT_EQ(t.剩余点数, 0);
  EXPECT_EQ(t.所有按钮[0].当前等级, 1);
  // The value 7 has no field to go to, and this one must not receive it in its place.
  EXPECT_EQ(static_cast<SkillBonus&>(t).额外行动点, 0);
}

TEST_F(SkillTreeTest, PrerequisitesNeedEveryNodeMaxed) {
  EXPECT_FALSE(tree.前置达成(3));
  tree.所有按钮[0].当前等级 = 3;
  // One maxed prerequisite out of two is not enough.
  EXPECT_FALSE(tree.前置达成(3));  // node 2 is still open
  tree.所有按钮[2].当前等级 = 1;
  EXPECT_TRUE(tree.前置达成(3));
  EXPECT_TRUE(tree.前置达成(2));  // no prerequisites
}

TEST_F(SkillTreeTest, ResetRefundsEveryPoint) {
  tree.剩余点数 = tree.总点数 = 10;
  tree.点击加点(0);
  tree.点技能();  // 3
  tree.点技能();  // 5
  ASSERT_EQ(tree.剩余点数, 2);
  // This level and its bonus are set by hand, without paying, to show that a reset clears all
  // nodes and bonuses, not only what was bought last. The remainder goes back to the total: 2
  // becomes 10.
  tree.所有按钮[2].当前等级 = 1;
  tree.额外行动点 = 1;
  EXPECT_EQ(tree.重置点数(), "重置点数成功");
  EXPECT_EQ(tree.剩余点数, 10);
  EXPECT_EQ(tree.总点数, 10);
  for (const SkillNode& node : tree.所有按钮) EXPECT_EQ(node.当前等级, 0);
  EXPECT_FLOAT_EQ(tree.额外健康卡概率, 0);
  EXPECT_EQ(tree.额外行动点, 0);
  // A fresh tree reading the store proves that the reset was saved, not just applied in memory.
  SkillTree reread(context(), FixtureLayout());
  reread.读取数据();
  EXPECT_EQ(reread.剩余点数, 10);
  EXPECT_EQ(reread.所有按钮[0].当前等级, 0);
}

TEST_F(SkillTreeTest, PointsAddToBothCountersWithOrWithoutATip) {
  EXPECT_EQ(tree.获取点数(4).tip, "获得技能点 x4");
  // A second argument of 1 adds the points silently; both counters still rise, 4 and 6 making 10.
  EXPECT_TRUE(tree.获取点数(6, 1).tip.empty());
  EXPECT_EQ(tree.剩余点数, 10);
  EXPECT_EQ(tree.总点数, 10);
}

TEST_F(SkillTreeTest, RewardedAdsGrantOnlyWhenEarned) {
  tree.选择广告(SkillTree::ADType::AddPoint);
  // Closed without OnGetReward, so nothing is granted, yet the result still says which advert to
  // load again: 1 for points, 0 for reset.
  AdClosed early = tree.OnRewardAdClose();
  EXPECT_FALSE(early.granted);
  EXPECT_EQ(early.reloadType, 1);
  EXPECT_EQ(tree.总点数, 0);

  // The advert type is not chosen again, because closing keeps the last choice.
  tree.OnGetReward();
  AdClosed paid = tree.OnRewardAdClose();
  EXPECT_TRUE(paid.granted);
  EXPECT_EQ(paid.tip, "获得技能点 x5");
  EXPECT_EQ(tree.剩余点数, 5);
  // The reward mark is cleared on closing, so one watched advert cannot pay a second time.
  EXPECT_FALSE(tree._isGetReward);

  // Spends 3 of the 5 points, so that the reset has something to give back.
  tree.点击加点(0);
  tree.点技能();
  tree.选择广告(SkillTree::ADType::Reset);
  tree.OnGetReward();
  AdClosed reset = tree.OnRewardAdClose();
  EXPECT_EQ(reset.tip, "重置点数成功");
  EXPECT_EQ(reset.reloadType, 0);
  EXPECT_EQ(tree.剩余点数, 5);
  EXPECT_EQ(tree.所有按钮[0].当前等级, 0);
}

TEST_F(SkillTreeTest, AdPointsWithoutTheirConstantGiveNothingAndWarn) {
  // With the constants gone the amount cannot be looked up: the grant is 0 and one warning is
  // logged.
  pool.CVPool = {};
  EXPECT_EQ(tree.观看广告获取技能点().amount, 0);
  EXPECT_EQ(tree.总点数, 0);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SkillTreeTest, SaveTextHasEveryMemberInOrder) {
  tree.剩余点数 = 7;
  tree.总点数 = 10;
  tree.额外健康卡概率 = 2.9f;
  tree.健康消耗减少 = -2;
  tree.里程01增加 = 2.5f;
  tree.所有按钮[0].当前等级 = 1;
  tree.所有按钮[1].当前等级 = 1;
  pool.GetOverPool["8*0"] = 2;
  pool.GetPoint.push_back(7001);
  pool.Traits = {3, 12};
  // The text is compared whole, so the names, their order and the number format are all fixed.
  // Levels are joined by #, counters are key#count joined by |, and ids and traits are joined by
  // |. The long fraction is the float 2.9 written out as a double.
  EXPECT_EQ(tree.存档文本(),
            "{\"Achievement_Points\":7,\"All_Points\":10,\"Probability_Supplies\":0.0,"
            "\"Probability_Health\":2.9000000953674316,\"Probability_Physique\":0.0,"
            "\"Fixed_Periodicity_mini_Health\":-2,\"Fixed_Periodicity_mini_Physique\":0,"
            "\"Fixed_Periodicity_mini_Supplies\":0,\"Every_Action\":0,\"Eve_Supplies_Percent\":0.0,"
            "\"Eve_Health_Percent\":0.0,\"Eve_Physique_Percent\":0.0,\"Explore_01\":2.5,"
            "\"Explore_02\":0.0,\"Explore_03\":0.0,\"Explore_04\":0.0,\"Explore_05\":0.0,"
            "\"Level\":\"1#1#0#0#0\",\"GetOver\":\"7*0#0|8*0#2|2*0#0\",\"GetPoint\":\"0|7001\","
            "\"Traits\":\"3|12\"}");
}

TEST_F(SkillTreeTest, FirstStartWritesTheDefaults) {
  SaveRead read = tree.读取数据();
  // A missing save is an ordinary first start: nothing is restored, backed up or logged, but the
  // defaults are written at once.
  EXPECT_FALSE(read.restored);
  EXPECT_TRUE(read.backupKey.empty());
  EXPECT_TRUE(log.lines.empty());
  const std::string save = store.GetText(kSaveKey);
  EXPECT_NE(save.find("\"Achievement_Points\":0,\"All_Points\":0,"), std::string::npos);
  EXPECT_NE(save.find("\"Level\":\"0#0#0#0#0\",\"GetOver\":\"7*0#0|8*0#0|2*0#0\",\"GetPoint\":\"0\",\"Traits\":\"\""),
            std::string::npos);
}

TEST_F(SkillTreeTest, SaveAndRestoreRoundTrip) {
  tree.剩余点数 = 7;
  tree.总点数 = 30;
  tree.额外健康卡概率 = 2.9f;  // comes back whole
  tree.健康消耗减少 = -2;
  tree.额外行动点 = 1;
  tree.减少体力debuff概率 = -150;
  tree.里程01增加 = 2.5f;  // keeps its fraction
  tree.里程05增加 = 10;
  tree.所有按钮[0].当前等级 = 3;
  tree.所有按钮[1].当前等级 = 1;
  tree.储存数据();

  SkillTree again(context(), FixtureLayout());
  SaveRead read = again.读取数据();
  EXPECT_TRUE(read.restored);
  EXPECT_EQ(again.剩余点数, 7);
  EXPECT_EQ(again.总点数, 30);
  // The health chance loses its fraction on reading, 2.9 to 2, although the save holds it in full,
  // while the distance bonus above keeps its 2.5.
  EXPECT_FLOAT_EQ(again.额外健康卡概率, 2);
  EXPECT_EQ(again.健康消耗减少, -2);
  EXPECT_EQ(again.额外行动点, 1);
  EXPECT_FLOAT_EQ(again.减少体力debuff概率, -150);
  EXPECT_FLOAT_EQ(again.里程01增加, 2.5f);
  EXPECT_FLOAT_EQ(again.里程05增加, 10);
  EXPECT_EQ(again.所有按钮[0].当前等级, 3);
  EXPECT_EQ(again.所有按钮[1].当前等级, 1);
  EXPECT_TRUE(again.所有按钮[0].点满());
}

TEST_F(SkillTreeTest, ShorterLevelListLeavesTheLaterNodes) {
  store.SetText(kSaveKey, tree.存档文本());
  std::string text = store.GetText(kSaveKey);
  // Replaces the five levels by a single one. A short list is accepted and fills the nodes from
  // the front, whereas a list longer than the layout counts as unreadable.
  text.replace(text.find("0#0#0#0#0"), 9, "2");
  store.SetText(kSaveKey, text);
  SkillTree again(context(), FixtureLayout());
  EXPECT_TRUE(again.读取数据().restored);
  EXPECT_EQ(again.所有按钮[0].当前等级, 2);
}

TEST_F(SkillTreeTest, LevelsBeyondTheTableAreCappedWithAWarning) {
  // Node 1 has a single level. The 7 is still written as it is; the limit is applied on reading,
  // which lowers it to 1 and warns once.
  tree.所有按钮[1].当前等级 = 7;
  tree.储存数据();
  SkillTree again(context(), FixtureLayout());
  SaveRead read = again.读取数据();
  EXPECT_TRUE(read.restored);
  EXPECT_EQ(again.所有按钮[1].当前等级, 1);
  EXPECT_FALSE(read.warning.empty());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SkillTreeTest, PointsOutOfRangeArePutInRangeAndPointsSaturate) {
  struct Case {
    // Doubles, so that a case can hold values no int can, such as 1e300.
    double remaining, total;
    int keptRemaining, keptTotal;
  } cases[] = {
      {1e300, 1e300, INT_MAX, INT_MAX}, {1000004, 5, 5, 5}, {-3, 10, 0, 10}, {-3, -8, 0, 0}, {4, 9, 4, 9},
  };
  for (const Case& c : cases) {
    nlohmann::json save = nlohmann::json::parse(tree.存档文本());
    save["Achievement_Points"] = c.remaining;
    save["All_Points"] = c.total;
    store.SetText(kSaveKey, save.dump());
    log.lines.clear();
    SkillTree again(context(), FixtureLayout());
    EXPECT_TRUE(again.读取数据().restored) << c.remaining;
    EXPECT_EQ(again.剩余点数, c.keptRemaining) << c.remaining;
    EXPECT_EQ(again.总点数, c.keptTotal) << c.remaining;
    // A warning is expected exactly when one of the two values had to be changed, and just one
    // even when both were.
    EXPECT_EQ(log.lines.size(), c.keptRemaining == c.remaining && c.keptTotal == c.total ? 0u : 1u) << c.remaining;
    // At INT_MAX a further 5 points must leave the counter there; wrapping round would make it
    // negative and fail the two checks below.
    again.获取点数(5);  // at the top already: stays there, never wraps
    EXPECT_GE(again.剩余点数, c.keptRemaining);
    EXPECT_GE(again.总点数, c.keptTotal);
  }
}

TEST_F(SkillTreeTest, BonusesBeyondTheirSkillTableArePutAtTheNearerEnd) {
  struct Case {
    const char* member;
    double saved;
    // One of the two member pointers is set in each case, matching the type of the bonus field,
    // and the other is null.
    float SkillBonus::*floatMember;
    int SkillBonus::*intMember;
    float kept;
  } cases[] = {
      {"Probability_Health", 1e300, &SkillBonus::额外健康卡概率, nullptr, 8},  // rows 0 to 8
      {"Probability_Health", -40, &SkillBonus::额外健康卡概率, nullptr, 0},
      {"Probability_Health", 5, &SkillBonus::额外健康卡概率, nullptr, 5},      // within: as saved
      {"Fixed_Periodicity_mini_Health", -1e9, nullptr, &SkillBonus::健康消耗减少, -2},  // rows 0 to -2.9
      {"Every_Action", 1e300, nullptr, &SkillBonus::额外行动点, 1},  // rows 0 and 1
      {"Explore_01", 3e38, &SkillBonus::里程01增加, nullptr, 2.5f},  // keeps its fraction
      {"Explore_05", 1e6, &SkillBonus::里程05增加, nullptr, 1e6f},  // no rows to tell it by
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.saved));
    nlohmann::json save = nlohmann::json::parse(tree.存档文本());
    save[c.member] = c.saved;
    store.SetText(kSaveKey, save.dump());
    // The log is shared by all the trees of the test, so it is emptied before each case to count
    // only that case's warnings.
    log.lines.clear();
    SkillTree again(context(), FixtureLayout());
    EXPECT_TRUE(again.读取数据().restored);
    // Reads the field through whichever pointer is set and turns a whole number into a float, so
    // one comparison serves both kinds.
    EXPECT_FLOAT_EQ(c.floatMember ? again.*(c.floatMember) : float(again.*(c.intMember)), c.kept);
    const bool within = c.kept == static_cast<float>(c.saved);
    EXPECT_EQ(log.lines.size(), within ? 0u : 1u);
  }
}

// An unreadable save is kept under a backup key before the defaults replace it.
TEST_F(SkillTreeTest, UnreadableSaveIsBackedUpThenReplaced) {
  const std::string good = tree.存档文本();
  // Cuts from the comma before the member to the comma before the next quoted name, which leaves
  // valid JSON. It therefore works only for a member that is neither the first nor the last in the
  // text.
  auto without = [&](const std::string& member) {
    std::string t = good;
    const std::size_t at = t.find(",\"" + member + "\"");
    const std::size_t next = t.find(",\"", at + 1);
    return t.erase(at, next - at);
  };
  // The searched text must occur in the good save; if it did not, replace would throw and the test
  // would fail instead of passing on an undamaged save.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    return t.replace(t.find(from), from.size(), to);
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not JSON", "not a save"},
      {"not an object", "[1,2]"},
      {"a missing number", without("Every_Action")},
      {"a number as text", replaced("\"All_Points\":0", "\"All_Points\":\"0\"")},
      {"a missing level list", without("Level")},
      {"a bad level", replaced("0#0#0#0#0", "0#x#0#0#0")},
      {"an empty level", replaced("0#0#0#0#0", "0##0#0#0")},
      {"more levels than nodes", replaced("0#0#0#0#0", "0#0#0#0#0#0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store for each case, since a backup left by the previous one would hold the expected
    // key and force a different name.
    store = MemorySaveStore{};
    log.lines.clear();
    store.SetText(kSaveKey, c.text);
    SkillTree t(context(), FixtureLayout());
    t.剩余点数 = 4;  // the current values are what replaces the save
    SaveRead read = t.读取数据();
    EXPECT_FALSE(read.restored);
    // The key ends in the fixture clock's fixed time, so its text is known in advance.
    EXPECT_EQ(read.backupKey, "Save.unreadable.1700000000");
    EXPECT_EQ(store.GetText(read.backupKey), c.text);
    EXPECT_EQ(store.GetText(kSaveKey), t.存档文本());
    EXPECT_EQ(t.剩余点数, 4);
    EXPECT_FALSE(log.lines.empty());
  }
}

TEST_F(SkillTreeTest, AnEarlierBackupIsNeverOverwritten) {
  store.SetText(kSaveKey, "damaged once");
  tree.读取数据();
  store.SetText(kSaveKey, "damaged twice");
  // The clock has not moved, so both backups ask for the same key and the second has to find
  // another.
  SkillTree again(context(), FixtureLayout());
  SaveRead read = again.读取数据();
  EXPECT_EQ(store.GetText("Save.unreadable.1700000000"), "damaged once");
  EXPECT_EQ(store.GetText(read.backupKey), "damaged twice");
  EXPECT_NE(read.backupKey, "Save.unreadable.1700000000");
}

// A cipher that refuses every text, as a save written under another key is refused.
class RefusingCipher final : public ITextCipher {
 public:
  // The mark in front shows below that the replacement save went through this cipher and was not
  // written as plain text.
  std::string Encrypt(std::string_view plain) override { return "enc:" + std::string(plain); }
  std::optional<std::string> Decrypt(std::string_view) override { return std::nullopt; }
};

TEST_F(SkillTreeTest, ASaveOfAnotherCipherIsBackedUp) {
  RefusingCipher refusing;
  store.SetText(kSaveKey, "written under another key");
  // Same pool, store, clock and log as the fixture's own context, with only the cipher exchanged.
  SkillTree t({pool, store, refusing, clock, log}, FixtureLayout());
  SaveRead read = t.读取数据();
  EXPECT_FALSE(read.restored);
  EXPECT_EQ(store.GetText(read.backupKey), "written under another key");
  EXPECT_EQ(store.GetText(kSaveKey), "enc:" + t.存档文本());
}

// A screen over the tree listens to 刷新显示 to follow every change of points or levels.
TEST_F(SkillTreeTest, EveryChangeEndsInTheDisplayRefresh) {
  SkillTree t(context(), FixtureLayout());
  int refreshes = 0;
  // Counts calls, so each check below also proves that an operation refreshes once and not several
  // times.
  t.onRefreshed = [&] { ++refreshes; };
  store.SetText(kSaveKey, t.存档文本());
  t.读取数据();
  EXPECT_EQ(refreshes, 1);
  t.获取点数(3);
  EXPECT_EQ(refreshes, 2);
  // The click and the purchase together add one refresh; the 3 points just received are exactly
  // the price of the level.
  t.点击加点(0);
  t.点技能();
  EXPECT_EQ(refreshes, 3);
  t.重置点数();
  EXPECT_EQ(refreshes, 4);
  store.SetText(kSaveKey, "damaged");
  t.读取数据();  // an unreadable save changes nothing on show
  EXPECT_EQ(refreshes, 4);
}

TEST(DefaultSkillLayoutTest, EveryNodeNamesASkillOfTheShippedKindsAndCanBeReached) {
  const auto& layout = DefaultSkillLayout();
  ASSERT_EQ(layout.size(), 15u);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // A type and attribute without a bonus field would let a player pay for a level that changes
    // nothing.
    EXPECT_NE(FindSkillBonusField(layout[i].技能类型, layout[i].属性A), nullptr) << i;
  }
  // Max whatever is open until nothing more opens: a cycle of prerequisites would leave nodes shut.
  std::vector<bool> maxed(layout.size(), false);
  // Repeats whole passes until one opens nothing. Each pass but the last opens at least one node,
  // so the loop ends even when some nodes stay shut.
  for (bool opened = true; opened;) {
    opened = false;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      if (maxed[i]) continue;
      const auto& pre = layout[i].前置按钮;
      // A node with no prerequisites passes at once, which starts the process. Two nodes that need
      // each other would both stay false, and an index outside the layout makes at() throw.
      if (std::all_of(pre.begin(), pre.end(), [&](int p) { return maxed.at(static_cast<std::size_t>(p)); }))
        maxed[i] = opened = true;
    }
  }
  for (std::size_t i = 0; i < layout.size(); ++i) EXPECT_TRUE(maxed[i]) << "node " << i << " never opens";
}

}  // namespace
}  // namespace progression
