// The achievements screen and the banner as a player meets them: one row per achievement, claims,
// the order on opening, dragging the list, and each reached achievement announced once.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "engine/widgets/controls.h"
#include "progression/screens/成就按钮.h"
#include "progression/screens/成就栏.h"

namespace screens_test {
namespace {

// The scene is built in the constructor, so a test can store counters first and then call Open,
// which makes the rows read and sort them as they stand at that moment. The rows are found through
// the screen's own list and the banner through the fixture.
class AchievementsScreenTest : public ScreensTest {
 protected:
  AchievementsScreenTest() { Build(); }
  // Runs one frame after activation, so that rows are read once the opening is complete. To open a
  // second time the node has to be deactivated first.
  void Open() {
    achievements->node()->SetActive(true);
    Frames(1);
  }
  engine::Node* Content() { return achievements->成就栏父物体; }
  // Rows in the order they are attached under the list.
  std::vector<成就按钮*> RowsInOrder() {
    // Follows the child order, which is the order the player sees, unlike the 行 list that RowOf
    // searches. Each child is expected to carry a 成就按钮; one without it would leave a null entry
    // here.
    std::vector<成就按钮*> rows;
    for (const auto& child : Content()->children()) rows.push_back(child->GetComponent<成就按钮>());
    return rows;
  }
  // Searches by the id of the achievement the row holds, so it finds a row wherever sorting has
  // put it. An id with no row gives null.
  成就按钮* RowOf(int achievementId) {
    for (成就按钮* r : achievements->行)
      if (r->成就().成就id == achievementId) return r;
    return nullptr;
  }
  // Sends the press, a move to half height, a move to the end and the release, each followed by a
  // frame. From y 900 to 1400 the list sees 900, 1150, 1400, so it follows in steps as under a
  // real finger.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::EventSystem::PointerDown(from);
    Frames(1);
    engine::EventSystem::PointerMove({from.x, (from.y + to.y) / 2});
    Frames(1);
    engine::EventSystem::PointerMove(to);
    Frames(1);
    engine::EventSystem::PointerUp(to);
    Frames(1);
  }
  float ListY() { return Content()->rect().localPosition().y; }
};

TEST_F(AchievementsScreenTest, OneRowPerAchievementShowingItsProgress) {
  // One count of 12 gives both states at once: it is past the 10 of row 2002 and short of the 30
  // of row 2003.
  achievements->存储成就("2*0", 12);
  Open();
  ASSERT_EQ(achievements->行.size(), achievements->model.成就群.size());
  ASSERT_EQ(Content()->childCount(), achievements->model.成就群.size());
  成就按钮* sailor = RowOf(2002);  // 熟练水手: 10 voyages
  ASSERT_NE(sailor, nullptr);
  EXPECT_EQ(sailor->名称显示->text, "熟练水手");
  EXPECT_EQ(sailor->描述显示->text, "累计出航10次");
  // The shown progress stops at the goal, so 12 voyages read 10/10, and the bar below stops at 10
  // too.
  EXPECT_EQ(sailor->进度显示->text, "10/10");
  EXPECT_EQ(sailor->奖励点数->text, "5");
  EXPECT_EQ(sailor->按钮显示->text, "领取");
  EXPECT_FLOAT_EQ(sailor->进度条->value(), 10);
  成就按钮* captain = RowOf(2003);  // 30 voyages
  EXPECT_EQ(captain->进度显示->text, "12/30");
  EXPECT_EQ(captain->按钮显示->text, "未完成");
  EXPECT_EQ(captain->领取按钮图片->color, captain->未完成面色);
  EXPECT_EQ(sailor->领取按钮图片->color, sailor->领取面色);
  // The list is sized to its rows and a margin after the last.
  EXPECT_FLOAT_EQ(Content()->rect().sizeDelta.y,
                  成就栏::kRowHeight * static_cast<float>(achievements->行.size()) + 成就栏::kEndMargin);
}

// The mileage is counted in hundreds; its rows speak of the mileage itself.
TEST_F(AchievementsScreenTest, ProgressReadsInTheUnitOfTheName) {
  struct Case {
    int id;
    const char* progress;
  };
  // The counter holds 16 and the rows multiply by a hundred: 1600/3000 for the second goal, while
  // the first, already passed, stops at 1000/1000. The "7*0" rows have no such factor, so 150
  // stays 150.
  achievements->存储成就("11*0", 16);  // a voyage of 1600
  achievements->存储成就("7*0", 150);
  Open();
  for (const Case& c : {Case{11001, "1000/1000"}, Case{11002, "1600/3000"}, Case{11004, "1600/10000"},
                        Case{7001, "100/100"}, Case{7002, "150/500"}}) {
    SCOPED_TRACE(c.id);
    成就按钮* row = RowOf(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->进度显示->text, c.progress);
  }
  EXPECT_EQ(RowOf(11001)->按钮显示->text, "领取");
  EXPECT_FLOAT_EQ(RowOf(11002)->进度条->value(), 16) << "the bar keeps the counter's own scale";
}

TEST_F(AchievementsScreenTest, ClaimingGivesThePointsOnceShowsTheMarkAndSortsItLastOnTheNextOpening) {
  // A single voyage reaches only the first goal of this counter, so 2001 is the one row to claim
  // and must lead the list.
  achievements->存储成就("2*0", 1);
  Open();
  成就按钮* first = RowOf(2001);
  EXPECT_EQ(RowsInOrder().front(), first) << "claimable entries come first";
  Tap(first->领取按钮->node());
  EXPECT_EQ(tree->model.剩余点数, 2);
  EXPECT_EQ(Label(tree->node(), "Bg/Header/Points"), "2") << "the skill tree shows the new points";
  EXPECT_EQ(Tips().back(), "获得技能点 x2");
  EXPECT_FALSE(first->领取按钮->node()->activeSelf());
  EXPECT_TRUE(first->领取标记->activeSelf());
  // The claimed id goes into the pool's GetPoint list, the record that tells a claimed achievement
  // from a merely reached one.
  EXPECT_NE(std::find(pool.GetPoint.begin(), pool.GetPoint.end(), 2001), pool.GetPoint.end());
  // The order is settled on opening, so the screen is closed and opened again before the claimed
  // row is looked for at the end.
  achievements->node()->SetActive(false);
  Open();
  EXPECT_EQ(RowsInOrder().back(), first) << "claimed entries go last";
}

TEST_F(AchievementsScreenTest, AnOpenEntryOnlyRefreshesWhenTapped) {
  Open();
  // Nothing has been counted in this test, so the row is short of its goal and the tap must
  // neither pay points nor hide the button.
  成就按钮* row = RowOf(6001);
  Tap(row->领取按钮->node());
  EXPECT_EQ(tree->model.剩余点数, 0);
  EXPECT_TRUE(row->领取按钮->node()->activeSelf());
}

TEST_F(AchievementsScreenTest, TheListFollowsADragAndSnapsBackInsideItsRange) {
  Open();
  const float h = Content()->rect().sizeDelta.y;
  const engine::Vec2 middle{540, 900};
  // Y grows upward: moving the finger up by 500 raises the list by 500 and brings later rows into
  // sight.
  Drag(middle, {540, 900 + 500});
  EXPECT_FLOAT_EQ(ListY(), 500) << "inside the range: it stays";
  // From 500, a pull down of 800 would leave the list at -300, so the release returns it to 0.
  Drag(middle, {540, 900 - 800});
  EXPECT_FLOAT_EQ(ListY(), 0) << "above the first row: back to the top";
  // Placed directly near the end; the upward drag of 400 would carry it to h - 600, beyond the
  // last allowed position h - kViewHeight.
  Content()->rect().SetLocalPosition({0, h - 1000, 0});
  Drag(middle, {540, 900 + 400});
  EXPECT_FLOAT_EQ(ListY(), h - 成就栏::kViewHeight) << "past the last row: the last row at the bottom";
  EXPECT_FLOAT_EQ(Content()->rect().localPosition().x, 0) << "vertical only";
}

TEST_F(AchievementsScreenTest, TheScrollbarShowsHowMuchOfTheListIsInSightAndWhere) {
  Open();
  Frames(1);
  engine::Node* track = Find(achievements->node(), "Bg/List/Scrollbar");
  ASSERT_NE(track, nullptr);
  ASSERT_TRUE(track->activeSelf());
  const engine::Rect bar = track->rect().WorldRect();
  engine::Node* thumb = track->Find("Thumb");
  const float h = Content()->rect().sizeDelta.y;
  const engine::Rect top = thumb->rect().WorldRect();
  // Y grows upward, so the upper edge of a rectangle is y plus height; the two upper edges meet
  // when the list is unscrolled.
  EXPECT_NEAR(top.y + top.height, bar.y + bar.height, 0.5f) << "at the top of the list";
  // The thumb takes the share of the track that the view takes of the list: a view of a quarter of
  // the list gives a quarter of the track.
  EXPECT_NEAR(top.height, bar.height * 成就栏::kViewHeight / h, 0.5f);
  Content()->rect().SetLocalPosition({0, h - 成就栏::kViewHeight, 0});
  // The list was moved directly rather than dragged, so the thumb needs a frame to follow.
  Frames(1);
  EXPECT_NEAR(thumb->rect().WorldRect().y, bar.y, 0.5f) << "at its end";
}

TEST_F(AchievementsScreenTest, EachReachedAchievementIsAnnouncedOnceOneAfterTheOther) {
  achievements->存储成就("7*0", 500);  // reaches 手气初现 (100) and 摸牌高手 (500)
  ASSERT_TRUE(banner->node()->activeSelf());
  Frames(2);
  EXPECT_EQ(banner->成就名称->text, "手气初现") << "the first name shows at once";
  // The checks fall at about 1.43, 1.78, 2.13 and 4.33 s: before the fade starts at 1.5, inside
  // it, after it ends at 2.0, and after the second name has had its own 2 s.
  Seconds(1.4);
  EXPECT_EQ(banner->成就名称->text, "手气初现") << "1.5 s fully shown";
  EXPECT_FLOAT_EQ(banner->组->alpha, 1);
  Seconds(0.35);
  EXPECT_LT(banner->组->alpha, 1) << "then it fades";
  Seconds(0.35);
  EXPECT_EQ(banner->成就名称->text, "摸牌高手") << "half a second of fading, then the next";
  Seconds(2.2);
  EXPECT_FALSE(banner->node()->activeSelf()) << "hidden when the queue is empty";

  achievements->存储成就("7*0", 501);
  EXPECT_FALSE(banner->node()->activeSelf()) << "a reached achievement is not announced again";
  // Each announced goal is saved as the counter key, the goal and a closing #, so "7*0" with 100
  // becomes "7*0100#".
  EXPECT_EQ(store.GetText("OverShow"), "7*0100#7*0500#");
}

// A second launch over the same saves.
class Launch : public ScreensTest {
 public:
  // The empty body makes the fixture a concrete class that a plain TEST can create as a local
  // object, twice in one test.
  void TestBody() override {}
  // Launches over `saved`, counts the first voyage and says how many names went to the banner.
  size_t FirstVoyageAnnouncements(const MemorySaveStore& saved) {
    // The saves must be in place before Build, which restores the progression from the store.
    store = saved;
    Build();
    achievements->存储成就("2*0", 1);
    // Read before any further frame runs, while the queue still holds all that was just added.
    return banner->成就单.size();
  }
  const MemorySaveStore& saves() const { return store; }
};

TEST(AchievementsRelaunchTest, AnAnnouncedAchievementStaysQuietAfterARestart) {
  MemorySaveStore saved;
  {
    // The inner block ends the first launch, with its runtime and scene, before the second starts.
    // The saves are copied out before that, since saves() refers to a member of the launch.
    Launch first;
    EXPECT_EQ(first.FirstVoyageAnnouncements(saved), 1u);
    saved = first.saves();
  }
  Launch second;
  EXPECT_EQ(second.FirstVoyageAnnouncements(saved), 0u);
}

}  // namespace
}  // namespace screens_test
