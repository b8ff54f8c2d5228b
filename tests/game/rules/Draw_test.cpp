/*
 * Tests the card draw. 抽卡动作 checks and spends action points, takes a number from 0 to 9999, walks
 * the weights to a card, then stores that card or moves the ship; 抽卡显示结束 ends the display and
 * saves. Until that second call _isPromptCard is set and another press is ignored, so tests that
 * draw repeatedly either end each display or restore the state. The pinned list supplies the card
 * number first and then the number for the extra card.
 */
#include "VoyageTest.h"

namespace rules::testing {
namespace {

class DrawTest : public VoyageTest {
 protected:
  void SetUp() override {
    NewVoyage();
    // The weights of the walk, in its order: supplies, health, physique, the three measure
    // cards, mileage 05, 04, 03, 02.
    s.物资卡概率 = 3000;
    // The weights add up to 9500. The remaining 500 numbers, 9500 to 9999, fall through the walk
    // to mileage card 01, which has no weight of its own.
    s.健康卡概率 = 2000;
    s.体力卡概率 = 2000;
    s.物资措施卡概率 = s.健康措施卡概率 = s.体力措施卡概率 = 500;
    s.里程卡05概率 = 100;
    s.里程卡04概率 = 200;
    s.里程卡03概率 = 300;
    s.里程卡02概率 = 400;
    s.行动点数 = 30;
  }

  // Draws one card for r and ends its display so that the next call is not ignored. Points are
  // refilled each time to keep the refusal out of the result. An extra of 99 gives a second card
  // only at a chance above 99.
  卡片类型 DrawWith(int r, int extra = 99) {
    s.行动点数 = 30;
    pinned.ints = {r, extra};
    Outcome out = 抽卡动作(s, c);
    抽卡显示结束(s, c);
    return *Shown(out).card;
  }
};

TEST_F(DrawTest, WalksTheWeightsWithStrictComparisons) {
  struct Case {
    int r;
    卡片类型 card;
  };
  // Each step takes the card if the remainder is below its weight, else subtracts the weight. For
  // 7500 the three attribute cards leave 500, which is not below the 500 of 补给卡, so 0 remains and
  // 治疗卡 is drawn.
  const Case cases[] = {
      {0, 卡片类型::物资卡},     {2999, 卡片类型::物资卡},   {3000, 卡片类型::健康卡},
      {6999, 卡片类型::体力卡},  {7000, 卡片类型::补给卡},   {7500, 卡片类型::治疗卡},
      {8000, 卡片类型::休整卡},  {8500, 卡片类型::里程卡05}, {8600, 卡片类型::里程卡04},
      {8800, 卡片类型::里程卡03}, {9100, 卡片类型::里程卡02}, {9499, 卡片类型::里程卡02},
      {9500, 卡片类型::里程卡01}, {9999, 卡片类型::里程卡01},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(DrawWith(k.r), k.card) << "r = " << k.r;
  }
}

TEST_F(DrawTest, EachDrawnKindWritesItsConsoleLine) {
  struct Case {
    int r;
    const char* log;
  };
  const Case cases[] = {
      {0, "获得物资卡"},        {3000, "获得健康卡"},     {5000, "获得体力卡"},  {7000, "获得物资措施卡"},
      {7500, "获得健康措施卡"}, {8000, "获得体力措施卡"}, {8500, "获得里程卡E"}, {8600, "获得里程卡D"},
      {8800, "获得里程卡C"},    {9100, "获得里程卡B"},    {9500, "获得里程卡A"},
  };
  for (const Case& k : cases) {
    // Eleven draws in a row would use up the points, and a refused draw writes no line, so they
    // are refilled for each row.
    s.行动点数 = 30;
    pinned.ints = {k.r, 99};
    const Outcome out = 抽卡动作(s, c);
    抽卡显示结束(s, c);
    EXPECT_EQ(ConsoleLine(out), k.log) << "r = " << k.r;
  }
  s.行动点数 = 0;  // no draw, no line
  EXPECT_EQ(ConsoleLine(抽卡动作(s, c)), "");
}

TEST_F(DrawTest, NegativeWeightIsNeverDrawnAndShiftsTheRest) {
  s.健康卡概率 = -1000;
  // r = 3000: past supplies (R = 0), health -1000 is not > 0, R = 1000 < 2000: physique.
  EXPECT_EQ(DrawWith(3000), 卡片类型::体力卡);
  // Without it r = 5999 is a physique card; with it the remainder grows by 1000 and the walk ends
  // at mileage card 03 (R = 199 against its 300).
  EXPECT_EQ(DrawWith(5999), 卡片类型::里程卡03);
  // The weights now sum to 6500, so every number from there up falls through to card 01.
  EXPECT_EQ(DrawWith(9999), 卡片类型::里程卡01);
}

TEST_F(DrawTest, WeightsOfTenThousandOrMoreNeverReachMileageCardOne) {
  s.里程卡02概率 = 1000;  // the ten weights sum to 10600
  // Raising card 02 from 400 to 1000 brings the sum to 10100. Its range now starts at 9100 and
  // runs past 9999, which leaves no number for card 01.
  for (int r : {9100, 9500, 9999}) EXPECT_EQ(DrawWith(r), 卡片类型::里程卡02) << r;
}

TEST_F(DrawTest, SpendsPointsCountsTheDrawAndStoresTheCard) {
  Outcome out;
  pinned.ints = {0, 99};
  out = 抽卡动作(s, c);
  EXPECT_EQ(s.行动点数, 30 - s.抽卡消耗);
  EXPECT_EQ(s.抽卡次数, 1);
  EXPECT_EQ(s.拥有物资卡, 1);
  EXPECT_EQ(progression.读取成就(Counter::抽卡), 1);
  const game::ScreenDirections shown = Shown(out);
  ASSERT_EQ(shown.valueTips.size(), 1u);
  // The value tip carries the cost as a negative amount, anchored at the action points.
  EXPECT_EQ(shown.valueTips[0].amount, -s.抽卡消耗);
  EXPECT_EQ(shown.valueTips[0].anchor, game::ValueTip::Anchor::行动点数);
  EXPECT_EQ(shown.sounds, std::vector<音效>{音效::游戏按钮音效});
  EXPECT_TRUE(s._isPromptCard);
  EXPECT_TRUE(shown.tips.empty());
}

TEST_F(DrawTest, ExtraCardChanceOfHundredAlwaysGivesOneAndZeroNever) {
  struct Case {
    float chance;
    int e;
    int cards;
  };
  // The extra card comes when the second number is below the chance: 49 against 50 gives it, 50
  // does not. Since that number stops at 99, a chance of 100 cannot miss, and a chance of 0 cannot
  // hit.
  const Case cases[] = {{100, 99, 2}, {100, 0, 2}, {0, 0, 1}, {50, 49, 2}, {50, 50, 1}};
  for (const Case& k : cases) {
    s.拥有健康卡 = 0;
    progression.bonus.额外健康卡概率 = k.chance;
    pinned.ints = {3000, k.e};
    Outcome out = 抽卡动作(s, c);
    抽卡显示结束(s, c);
    EXPECT_EQ(s.拥有健康卡, k.cards) << k.chance << " / " << k.e;
    const game::ScreenDirections shown = Shown(out);
    ASSERT_EQ(shown.tips.size(), static_cast<std::size_t>(k.cards - 1));
    if (k.cards == 2) {
      EXPECT_EQ(shown.tips[0].Text(), "获得额外健康卡");
    }
  }
}

TEST_F(DrawTest, MeasureCardsTakeNoExtraDraw) {
  // A certain bonus for supplies cards would show at once if it also applied to the supplies
  // measure card drawn by 7000.
  progression.bonus.额外物资卡概率 = 100;
  pinned.ints = {7000, 0};
  抽卡动作(s, c);
  EXPECT_EQ(s.拥有物资措施卡, 1);
  EXPECT_EQ(pinned.ints.size(), 1u);  // the second draw was not taken
}

TEST_F(DrawTest, TooFewPointsShowsTheRefusalAndChangesNothing) {
  store.texts.erase("Playing");  // the voyage's own first save
  s.行动点数 = s.抽卡消耗 - 1;
  // The whole save text is compared, so a refusal that altered any saved field would be noticed.
  const std::string before = SaveText();
  Outcome out = 抽卡动作(s, c);
  EXPECT_EQ(Shown(out).card, 卡片类型::无行动点);
  EXPECT_EQ(Shown(out).sounds, std::vector<音效>{音效::报错音效});
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(progression.读取成就(Counter::抽卡), 0);
  // The refusal is saved when its display ends, like any draw.
  EXPECT_FALSE(store.HasKey("Playing"));
  抽卡显示结束(s, c);
  EXPECT_TRUE(store.HasKey("Playing"));
}

TEST_F(DrawTest, PointsEqualToTheCostAllowTheDraw) {
  // The refusal needs fewer points than the cost; an exact match pays and leaves 0.
  s.行动点数 = s.抽卡消耗;
  pinned.ints = {0, 99};
  EXPECT_EQ(Shown(抽卡动作(s, c)).card, 卡片类型::物资卡);
  EXPECT_EQ(s.行动点数, 0);
}

TEST_F(DrawTest, PressWhileACardIsOnShowIsIgnored) {
  pinned.ints = {0, 99};
  抽卡动作(s, c);
  // The list still holds at most the unused number of the first draw, and the press must return
  // before it spends points, counts a draw or reports an event.
  Outcome second = 抽卡动作(s, c);
  EXPECT_TRUE(second.events.empty());
  EXPECT_FALSE(Shown(second).card);
  EXPECT_EQ(s.抽卡次数, 1);
  抽卡显示结束(s, c);
  EXPECT_FALSE(s._isPromptCard);
}

TEST_F(DrawTest, MileageCardMovesTheShipByConstantPlusSkillBonus) {
  progression.bonus.里程05增加 = 80;
  pinned.ints = {8500};
  Outcome out = 抽卡动作(s, c);
  const float gain = 620 + 80;  // "Card_Restores_Explore_05" of the fixture
  EXPECT_FLOAT_EQ(s.里程, gain);
  EXPECT_FLOAT_EQ(s.里程数, gain);
  game::ScreenDirections shown = Shown(out);
  EXPECT_TRUE(shown.mileageMoved);
  EXPECT_EQ(shown.mileagePicture, 0);
  ASSERT_FALSE(shown.tips.empty());
  EXPECT_EQ(shown.tips[shown.tips.size() - 1].Text(), "航行里程 +700") << "the card says how far it moved the ship";
  EXPECT_EQ(shown.sounds, (std::vector<音效>{音效::游戏按钮音效, 音效::UR卡音效}));
  // A gain of 700 adds 7, so this counter is kept in hundreds of mileage.
  EXPECT_EQ(progression.读取成就(Counter::里程), 7);
  EXPECT_FALSE(Ended(out));
  EXPECT_EQ(ChangeOf(out, Attribute::里程), gain);

  pinned.ints = {9999};  // mileage card 01: picture 4, no rare effect
  // The comma operator runs left to right: the first card's display ends before the second draw,
  // which would otherwise be ignored.
  out = (抽卡显示结束(s, c), 抽卡动作(s, c));
  shown = Shown(out);
  EXPECT_EQ(shown.mileagePicture, 4);
  EXPECT_EQ(shown.sounds.size(), 1u);
}

TEST_F(DrawTest, MileageCardThatCompletesTheVoyageEndsItAndSavesItAsOver) {
  s.里程 = s.里程数 = 9970;  // card 01 brings 36
  pinned.ints = {9999};
  // 9970 + 36 = 10006 passes the finish at 10000, so the draw itself reports the end, alongside
  // the card.
  Outcome out = 抽卡动作(s, c);
  ASSERT_TRUE(Ended(out));
  EXPECT_EQ(*out.events.Ending(), events::Ended(true, EndCause::完成旅程));
  EXPECT_EQ(Shown(out).card, 卡片类型::里程卡01);  // the card is still shown
  抽卡显示结束(s, c);
  EXPECT_FALSE(有进行中的航行(c));
}

}  // namespace
// A caller that reads only some kinds gets only those, and the voyage's end always; the draw
// itself goes the same.
TEST_F(DrawTest, ACallerReadingFewKindsGetsThoseAndTheEnd) {
  using Kind = VoyageEvent::Kind;
  struct Case {
    const char* name;
    EventKinds reported;
    std::vector<Kind> kinds;
  };
  // The full order is the points spent, the card, the mileage gained and the end. Asking for
  // changes alone therefore gives two AttributeChanged entries, and an empty set still delivers
  // VoyageEnded.
  const Case cases[] = {
      {"none", EventKinds{}, {Kind::VoyageEnded}},
      {"cards", EventKinds{Kind::CardDrawn}, {Kind::CardDrawn, Kind::VoyageEnded}},
      {"changes", EventKinds{Kind::AttributeChanged},
       {Kind::AttributeChanged, Kind::AttributeChanged, Kind::VoyageEnded}},
      {"all", EventKinds::All(),
       {Kind::AttributeChanged, Kind::CardDrawn, Kind::AttributeChanged, Kind::VoyageEnded}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The copy lets every row start from the same voyage. Restoring it also clears _isPromptCard,
    // as this loop never calls 抽卡显示结束.
    VoyageState start = s;
    c.reported = k.reported;
    s.里程 = s.里程数 = 9970;  // card 01 brings 36 and ends the voyage
    pinned.ints = {9999};
    const Outcome out = 抽卡动作(s, c);
    std::vector<Kind> kinds;
    for (const VoyageEvent& e : out.events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, k.kinds);
    ASSERT_TRUE(Ended(out));
    EXPECT_EQ(*out.events.Ending(), events::Ended(true, EndCause::完成旅程));
    EXPECT_EQ(s.里程, 10006);
    s = start;
    // The assignment replaces s.random along with the rest of the state, so the pinned source is
    // attached again before the next draw.
    s.random.Pin(&pinned);
  }
}

}  // namespace rules::testing
