/*
 * Follows a voyage from the trait deal to its first saved state: offers are dealt, selected and
 * confirmed, or replaced by a voyage code, and 开始新游戏 then builds the state from the constants, the
 * skill bonuses and the chosen traits. Pinned draws give exact expected orders and offers, while
 * loops over seeds check what must hold for other draws. The remaining tests damage the tables and
 * expect an exception, or a message from CheckVoyageData before a voyage starts.
 */
#include <algorithm>
#include <set>

#include "VoyageTest.h"

namespace rules::testing {
namespace {

// Starts no voyage itself: pinned draws, bonuses and earlier progression have to be in place
// before a test calls NewVoyage().
class NewVoyageTest : public VoyageTest {};

TEST_F(NewVoyageTest, ReadsTheConstantsAndStartsFull) {
  Outcome out = NewVoyage();
  EXPECT_EQ(s.游戏天数, 1);
  EXPECT_EQ(s.行动点数, 24);
  EXPECT_EQ(s.抽卡消耗, 3);
  EXPECT_FLOAT_EQ(s.物资卡概率, 2100);
  EXPECT_FLOAT_EQ(s.里程卡05概率, 30);
  EXPECT_EQ(s.每日物资减少, 8);
  EXPECT_EQ(s.宝箱天数, 10);
  EXPECT_EQ(s.健康, 100);
  EXPECT_EQ(s.体力, 100);
  EXPECT_EQ(s.物资, 100);
  EXPECT_EQ(s.天赋编号, (std::array<int, 3>{10012, 10013, 10014}));
  EXPECT_EQ(s.天赋选择, (std::array<bool, 4>{}));
  EXPECT_EQ(progression.读取成就(Counter::开始航行), 1);
  EXPECT_EQ(Shown(out).eventToShow, s.事件触发顺序[0]);
  ASSERT_EQ(out.events.size(), 2u);
  EXPECT_EQ(out.events[0].kind, VoyageEvent::Kind::VoyageStarted);
  EXPECT_EQ(out.events[1], events::WithId(VoyageEvent::Kind::EventOpened, s.事件触发顺序[0]));
  // Saved at once: a quit before the opening event is answered continues into that event.
  ASSERT_TRUE(有进行中的航行(c));
  // A blank state, so the event that opens again can come only from the store.
  VoyageState continued;
  std::optional<Outcome> again = 读取继续游戏(continued, c);
  ASSERT_TRUE(again);
  EXPECT_EQ(Shown(*again).eventToShow, s.事件触发顺序[0]);
}

// A code spends energy like any voyage, skips the deal and starts with its traits and its code.
TEST_F(NewVoyageTest, SailingACodeStartsThatVoyage) {
  const VoyageCode code{31337, {10014, 10001, 10009}};
  // Without energy the entry is refused, and the refusal is the one event reported.
  s.游戏体力 = 0;
  Outcome refused = 进入航线(s, c, code);
  EXPECT_EQ(std::vector<VoyageEvent>(refused.events.begin(), refused.events.end()),
            std::vector<VoyageEvent>{events::Of(VoyageEvent::Kind::EntryRefused)});
  ASSERT_EQ(Shown(refused).tips.size(), 1u);
  EXPECT_EQ(std::string(Shown(refused).tips[0].text), "体力不足");

  s.游戏体力 = 2;
  s.天赋候选 = {10002, 10003, 10004, 10005};  // a hand dealt earlier plays no part
  Outcome entered = 进入航线(s, c, code);
  EXPECT_EQ(s.游戏体力, 1);
  EXPECT_TRUE(entered.events.Has(VoyageEvent::Kind::TraitsConfirmed)) << "on to the voyage, no deal";
  EXPECT_FALSE(entered.events.Has(VoyageEvent::Kind::TraitsDealt));
  // The code was handed to 进入航线 alone, so this call depends on the seed and traits which that step
  // left behind.
  开始新游戏(s, c);
  EXPECT_EQ(s.天赋编号, code.traits);
  EXPECT_EQ(s.seed, 31337u);
  EXPECT_EQ(s.voyageCode, *WriteVoyageCode(code));
}

TEST_F(NewVoyageTest, EventOrderIsAPermutationWithItsRecord) {
  // Traced: index 5 takes 1006, 0 takes 1001, 3 of the remaining 1002 to 1005 takes 1005, 0 takes
  // 1002, 1 of {1003, 1004} takes 1004, and 0 takes the last, 1003.
  pinned.ints = {5, 0, 3, 0, 1, 0};  // indices into the shrinking list 1001..1006
  NewVoyage();
  EXPECT_EQ(s.事件触发顺序, (std::vector<int>{1006, 1001, 1005, 1002, 1004, 1003}));
  EXPECT_EQ(s.事件顺序记录, "1006#1001#1005#1002#1004#1003#");

  for (int seed = 0; seed < 20; ++seed) {
    Reseed(seed);
    NewVoyage();
    // Sorting removes the drawn order and leaves the set of ids. As s is reused from seed to seed,
    // six ids also show that a new start replaces the old order instead of appending to it.
    std::vector<int> sorted = s.事件触发顺序;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006}));
  }
}

TEST_F(NewVoyageTest, SkillBonusesAreAddedAndClamped) {
  progression.bonus.体力消耗减少 = -100;      // would go negative: 0
  progression.bonus.健康消耗减少 = -2;
  progression.bonus.减少物资debuff概率 = 20000;  // above 10000: 10000
  progression.bonus.减少健康debuff概率 = -50;
  NewVoyage();
  EXPECT_EQ(s.每日体力减少, 0);
  // Bonuses are signed amounts added to the table's value: 7 − 2 = 5 here, and 400 − 50 = 350 for
  // the disease probability below.
  EXPECT_EQ(s.每日健康减少, 5);
  EXPECT_FLOAT_EQ(s.物资Debuff概率, 10000);
  EXPECT_FLOAT_EQ(s.健康Debuff概率, 350);
}

TEST_F(NewVoyageTest, TraitEffects) {
  struct Case {
    int trait;
    std::function<void(const VoyageState&)> check;
  };
  // Probabilities count in ten-thousandths, so 5 % is 500: trait 10004 moves 500 from the health
  // card (2000 to 1500) to its measure card (400 to 900), and 10005 moves 400 the other way for
  // physique. Trait 10011 gives five mileage cards 200 each and takes that 1000 in thirds from the
  // three attribute cards.
  const Case cases[] = {
      {10000, [](const VoyageState& v) {  // type 1, health +20
         EXPECT_FLOAT_EQ(v.健康上限, 120);
         EXPECT_EQ(v.健康, 120);
       }},
      {10001, [](const VoyageState& v) { EXPECT_EQ(v.体力, 110); }},
      {10002, [](const VoyageState& v) { EXPECT_FLOAT_EQ(v.物资上限, 130); }},
      {10003, [](const VoyageState& v) { EXPECT_EQ(v.行动点数, 150); }},
      {10004, [](const VoyageState& v) {  // type 2, health, 5 %
         EXPECT_FLOAT_EQ(v.健康措施卡概率, 900);
         EXPECT_FLOAT_EQ(v.健康卡概率, 1500);
       }},
      {10005, [](const VoyageState& v) {  // type 3, physique, 4 %
         EXPECT_FLOAT_EQ(v.体力措施卡概率, 0);
         EXPECT_FLOAT_EQ(v.体力卡概率, 2400);
       }},
      {10006, [](const VoyageState& v) { EXPECT_EQ(v.每日物资减少, 6); }},
      {10007, [](const VoyageState& v) { EXPECT_FLOAT_EQ(v.健康Debuff概率, 1400); }},
      {10008, [](const VoyageState& v) { EXPECT_EQ(v.每日行动恢复, 15); }},
      {10009, [](const VoyageState& v) {  // type 7, 6: +200 each, mileage 02 −300
         EXPECT_FLOAT_EQ(v.健康卡概率, 2200);
         EXPECT_FLOAT_EQ(v.物资卡概率, 2300);
         EXPECT_FLOAT_EQ(v.里程卡02概率, 300);
       }},
      {10010, [](const VoyageState& v) {  // type 8, 9: 300 from each card to its measure
         EXPECT_FLOAT_EQ(v.物资措施卡概率, 700);
         EXPECT_FLOAT_EQ(v.体力卡概率, 1700);
       }},
      {10011, [](const VoyageState& v) {  // type 9, 10: +200 each mileage card, −333.3 each
         EXPECT_FLOAT_EQ(v.里程卡01概率, 1800);
         EXPECT_FLOAT_EQ(v.里程卡05概率, 230);
         EXPECT_NEAR(v.健康卡概率, 2000 - 1000.0f / 3, 0.01);
       }},
  };
  for (const Case& k : cases) {
    // The two companions change nothing, so a difference from the constants comes from the trait
    // under test.
    NewVoyage({k.trait, 10012, 10013});
    k.check(s);
  }
}

TEST_F(NewVoyageTest, TraitsEverChosenAreCountedOnce) {
  // Types 0 and 10 and a type 1 with selector 9 change nothing (the constants test above starts
  // with them) but are recorded all the same.
  NewVoyage({10012, 10013, 10014});
  EXPECT_EQ(progression.读取成就(Counter::天赋种类), 3);
  // The second voyage raises the count by one, although it is counted itself and also brings a new
  // trait: both changes go into a single progression save.
  const int saves = progression.saves;
  NewVoyage({10012, 10013, 10000});
  // A new trait is appended, so the list keeps the order in which traits were first chosen; 10012
  // and 10013 are not entered twice.
  EXPECT_EQ(progression.traits, (std::vector<int>{10012, 10013, 10014, 10000}));
  EXPECT_EQ(progression.读取成就(Counter::天赋种类), 4);
  EXPECT_EQ(progression.saves, saves + 1);
}

TEST_F(NewVoyageTest, TheTraitsCounterNeverGoesBackWhenTheListHoldsFewerIds) {
  // What a progression save leaves whose list of traits could not be read in full: the restore
  // skips those ids and keeps the counters.
  progression.存储成就(Counter::天赋种类, 11);
  progression.traits = {10012};
  // The list grows from one id to three. Setting the counter to the list's size would drop it from
  // 11 to 3, so it may only be raised.
  NewVoyage({10012, 10013, 10014});
  EXPECT_EQ(progression.读取成就(Counter::天赋种类), 11);
  EXPECT_EQ(progression.traits, (std::vector<int>{10012, 10013, 10014}));
}

TEST_F(NewVoyageTest, TraitMissingFromTheTableIsADataError) {
  s.天赋候选 = {10012, 10013, 99999, 0};
  // Flags and offers match by position: the third flag picks 99999, which has no row, while the 0
  // in the fourth place is not chosen and cannot cause the error.
  s.天赋选择 = {true, true, true, false};
  EXPECT_THROW(开始新游戏(s, c), std::runtime_error);
}

// The draw runs from 0 to 10000 and low draws are the rare ones. A limit belongs to the commoner
// side: 899.99 is still rarity 3, 900 already rarity 2.
TEST(TalentRarity, Boundaries) {
  EXPECT_EQ(TraitRarity(0), 3);
  EXPECT_EQ(TraitRarity(899.99f), 3);
  EXPECT_EQ(TraitRarity(900), 2);
  EXPECT_EQ(TraitRarity(4499.9f), 2);
  EXPECT_EQ(TraitRarity(4500), 1);
  EXPECT_EQ(TraitRarity(8199.9f), 1);
  EXPECT_EQ(TraitRarity(8200), 0);
  EXPECT_EQ(TraitRarity(10000), 0);
  EXPECT_STREQ(RarityColour(3), "#980A0A");
  EXPECT_STREQ(RarityColour(0), "#535353");
  EXPECT_EQ(RarityLabel(0), "普通 ◆");
  EXPECT_EQ(RarityLabel(3), "传说 ◆◆◆◆");
}

TEST_F(NewVoyageTest, DealOffersFourDifferentGroups) {
  // Group draws 2, 2 (taken), 0, 3, 1; rarity draws.
  pinned.ints = {2, 2, 0, 3, 1};
  pinned.floats = {0, 900, 8199, 10000};
  随机天赋(s, c);
  // An id is 10000 + 4 × group + rarity. Group 2 with draw 0 gives 10008 + 3; the repeated 2 is
  // drawn again and becomes group 0, which with 900 gives 10000 + 2; group 3 with 8199 gives 10012
  // + 1; group 1 with 10000 gives 10004 + 0.
  EXPECT_EQ(s.天赋候选, (std::array<int, 4>{10008 + 3, 10000 + 2, 10012 + 1, 10004 + 0}));
  for (int seed = 0; seed < 30; ++seed) {
    Reseed(seed);
    随机天赋(s, c);
    std::set<int> groups;
    // Undoes the id formula: integer division drops the rarity, so 10008 to 10011 all become group
    // 2.
    for (int id : s.天赋候选) groups.insert((id - 10000) / 4);
    EXPECT_EQ(groups.size(), 4u);
  }
}

TEST_F(NewVoyageTest, RedealGivesTheTopRarityFirst) {
  s.天赋选择 = {true, true, false, false};
  Outcome out = 刷新随机天赋(s, c);
  // 10000 is a multiple of 4, so the remainder is the rarity itself.
  EXPECT_EQ(s.天赋候选[0] % 4, 3);
  EXPECT_EQ(s.天赋选择, (std::array<bool, 4>{}));
  EXPECT_EQ(Shown(out).sounds, std::vector<音效>{音效::游戏通用按钮});
  EXPECT_EQ(Shown(out).确认文字, "确定选择 0/3");
}

TEST_F(NewVoyageTest, TooFewTraitsForADealIsADataError) {
  DataPool small;
  // One row cannot supply four groups; the deal has to throw instead of offering ids without a
  // row.
  small.CTPool.insert(10000, Character_Traits{});
  VoyageContext ctx{small, clock, progression, store, cipher, log};
  EXPECT_THROW(随机天赋(s, ctx), std::runtime_error);
}

// A copy of `map` without the rows `drop` picks.
template <class K, class V, class Drop>
OrderedMap<K, V> Without(const OrderedMap<K, V>& map, Drop drop) {
  // Builds a new map and leaves `map` alone, so a caller can assign the result back to the table
  // it passed in.
  OrderedMap<K, V> kept;
  for (const auto& [key, value] : map)
    if (!drop(key)) kept.insert(key, value);
  return kept;
}

TEST(CheckVoyageDataTest, NamesWhatAVoyageWouldMissBeforeItStarts) {
  EXPECT_EQ(CheckVoyageData(FixtureData()), "");
  for (std::string key : {"Time_Init_Day", "Debuff_Periodicity_mini_Health", "Skill_Point_Success",
                          "Card_Restores_Explore_05"}) {
    DataPool broken = FixtureData();
    broken.CVPool = Without(broken.CVPool, [&](const std::string& k) { return k == key; });
    EXPECT_EQ(CheckVoyageData(broken), "Constants_Values has no \"" + key + "\"");
  }
  DataPool few = FixtureData();
  // Leaves 10000 to 10007, two groups of four; a deal needs four groups, hence the 16 in the
  // message.
  few.CTPool = Without(few.CTPool, [](int id) { return id >= 10008; });
  EXPECT_EQ(CheckVoyageData(few), "Character_Trait has 8 rows; dealing four traits needs at least 16");
  DataPool gap = FixtureData();
  // Counting rows is not enough: one id goes and another comes, so the total is unchanged and the
  // gap shows only when the ids themselves are looked up.
  gap.CTPool = Without(gap.CTPool, [](int id) { return id == 10005; });
  gap.CTPool.insert(99999, Character_Traits{});  // the count still allows a deal
  EXPECT_EQ(CheckVoyageData(gap), "Character_Trait has no trait 10005");
}

TEST_F(NewVoyageTest, SelectionCountsAndConfirmNeedsExactlyThree) {
  const auto confirmed = [](const Outcome& out) { return out.events.Has(VoyageEvent::Kind::TraitsConfirmed); };
  EXPECT_EQ(Shown(选择该天赋(s, 0, true)).确认文字, "确定选择 1/3");
  选择该天赋(s, 1, true);
  EXPECT_FALSE(confirmed(确认选择(s)));
  // A refused confirmation keeps the selection: after two refusals the next choice makes three,
  // not one.
  const game::ScreenDirections refused = Shown(确认选择(s));
  ASSERT_EQ(refused.tips.size(), 1u);
  EXPECT_EQ(refused.tips[0].Text(), "请选择3个天赋");
  EXPECT_EQ(refused.sounds, std::vector<音效>{音效::游戏通用按钮});
  选择该天赋(s, 2, true);
  // A fourth choice is counted and warned about rather than rejected, so confirming stays blocked
  // until one trait is deselected.
  const game::ScreenDirections fourth = Shown(选择该天赋(s, 3, true));
  EXPECT_EQ(fourth.确认文字, "确定选择 4/3");
  ASSERT_EQ(fourth.tips.size(), 1u);
  EXPECT_EQ(fourth.tips[0].Text(), "请选择3个天赋");
  EXPECT_EQ(fourth.sounds, (std::vector<音效>{音效::游戏通用按钮, 音效::报错音效}));
  EXPECT_FALSE(confirmed(确认选择(s)));
  EXPECT_EQ(Shown(选择该天赋(s, 3, false)).确认文字, "确定选择 3/3");
  Outcome confirm = 确认选择(s);
  ASSERT_EQ(confirm.events.size(), 1u);
  EXPECT_EQ(confirm.events[0].kind, VoyageEvent::Kind::TraitsConfirmed);
  EXPECT_EQ(Shown(confirm).确认文字, "确定选择 0/3");
  EXPECT_EQ(Shown(confirm).sounds, std::vector<音效>{音效::游戏通用按钮});
}

}  // namespace
}  // namespace rules::testing
