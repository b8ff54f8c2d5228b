/*
 * Plays cargo cards by index through 使用卡片 and checks what a use does to the voyage. Cards 0 to 2
 * raise an attribute up to its maximum, cards 3 to 5 lift an active debuff. The tests set the
 * state and the card count first, play the card, then compare the state, the reported events, the
 * directions that Shown derives from them and the "Playing" save. The store outlives NewVoyage, so
 * a check on the save has to clear it first.
 */
#include <optional>

#include "VoyageTest.h"

namespace rules::testing {
namespace {

class CargoTest : public VoyageTest {
 protected:
  void SetUp() override { NewVoyage(); }
};

TEST_F(CargoTest, AttributeCards) {
  // The pointer to member lets one loop run all three attributes. The rows also fix the order of
  // the checks: physique 100 with 0 cards is refused as full, not for the missing card.
  struct Case {
    int card;
    int VoyageState::*attribute;
    int value;
    int cards;
    int after;       // attribute afterwards
    const char* tip;
    const char* log;  // console line
    bool spent;
    bool saved;
  };
  // Recover amounts are 7 in the fixture; the bars' maxima are 100.
  const Case cases[] = {
      {1, &VoyageState::健康, 95, 1, 100, "健康点数 +7", "", true, true},
      {1, &VoyageState::健康, 50, 1, 57, "健康点数 +7", "", true, true},
      {1, &VoyageState::健康, 100, 1, 100, "健康已达到上限", "健康满了", false, false},
      {1, &VoyageState::健康, 130, 1, 100, "健康点数 +7", "", true, true},  // above the bar: not full
      {1, &VoyageState::健康, 50, 0, 50, "缺少健康卡", "", false, true},
      {0, &VoyageState::物资, 100, 1, 100, "物资已达到上限", "物资满了", false, false},
      {0, &VoyageState::物资, 10, 0, 10, "缺少物资卡", "", false, true},
      {2, &VoyageState::体力, 99, 2, 100, "体力点数 +7", "", true, true},
      {2, &VoyageState::体力, 100, 0, 100, "体力已达到上限", "体力满了", false, false},
  };
  for (const Case& k : cases) {
    NewVoyage();
    // NewVoyage writes a save of its own. Without this clear, the HasKey check below would be true
    // even for a use that saves nothing.
    store.texts.clear();
    s.*k.attribute = k.value;
    *货仓数量(s, k.card) = k.cards;
    Outcome out = 使用卡片(s, c, k.card);
    // The sum is cut at the maximum: 95 + 7 gives 100. Only a value equal to the maximum counts as
    // full, so 130 still spends a card and comes down to 100.
    EXPECT_EQ(s.*k.attribute, k.after) << k.tip;
    EXPECT_EQ(*货仓数量(s, k.card), k.spent ? k.cards - 1 : k.cards) << k.tip;
    const game::ScreenDirections shown = Shown(out);
    ASSERT_EQ(shown.tips.size(), 1u);
    EXPECT_EQ(shown.tips[0].Text(), k.tip);
    EXPECT_EQ(ConsoleLine(out), k.log) << k.tip;
    EXPECT_EQ(shown.sounds[0], k.spent ? 音效::使用按钮 : 音效::报错音效) << k.tip;
    // The two refusals differ here: a full bar leaves the store untouched, while a missing card
    // still writes the save.
    EXPECT_EQ(store.HasKey("Playing"), k.saved) << k.tip;
    if (k.spent) {
      ASSERT_EQ(shown.valueTips.size(), 1u);
      EXPECT_EQ(shown.valueTips[0].amount, 7);  // the full amount even when the bar cut it short
    }
  }
}

// What a use reports, for the voyage log and the screens: the card used or refused and why, and
// what it changed.
TEST_F(CargoTest, EveryUseReportsWhatHappened) {
  using K = VoyageEvent::Kind;
  struct Case {
    int card;
    int health;
    bool disease;
    std::vector<VoyageEvent> expected;
  };
  // The last argument of CardRefused is the reason: 1 for a full bar, 2 for no debuff to lift, and
  // 0, checked after the loop, for no card left. A successful use reports the card first and its
  // effect second.
  const Case cases[] = {
      {1, 50, false, {events::Card(K::CardUsed, 卡片类型::健康卡, 7), events::Changed(Attribute::健康, 7, 57)}},
      {1, 100, false, {events::Card(K::CardRefused, 卡片类型::健康卡, 1)}},
      {4, 50, true, {events::Card(K::CardUsed, 卡片类型::治疗卡), events::WithDebuff(K::DebuffCured, Debuff::疾病)}},
      {4, 50, false, {events::Card(K::CardRefused, 卡片类型::治疗卡, 2)}},
  };
  for (const Case& k : cases) {
    NewVoyage();
    s.健康 = k.health;
    s.健康Debuff = k.disease;
    *货仓数量(s, k.card) = 1;
    const Outcome out = 使用卡片(s, c, k.card);
    EXPECT_EQ(std::vector<VoyageEvent>(out.events.begin(), out.events.end()), k.expected) << k.card;
  }
  NewVoyage();
  // Supplies stay below the bar, because the full check comes first and would otherwise give
  // reason 1.
  s.物资 = 50;
  s.拥有物资卡 = 0;
  EXPECT_EQ(使用卡片(s, c, 0).events[0], events::Card(K::CardRefused, 卡片类型::物资卡, 0)) << "none left";
}

TEST_F(CargoTest, FullCheckUsesTheTraitRaisedMaximum) {
  // With the fixture's maximum of 100 this card would be refused; against 120 it is used and gives
  // 100 + 7 = 107.
  s.健康上限 = 120;
  s.健康 = 100;
  s.拥有健康卡 = 1;
  使用卡片(s, c, 1);
  EXPECT_EQ(s.健康, 107);
}

TEST_F(CargoTest, MeasureCards) {
  struct Case {
    int card;
    bool VoyageState::*debuff;
    bool active;
    int cards;
    const char* tip;
    std::optional<Counter> counter;  // counted when the card cured
  };
  // The debuff is checked before the card count: card 3 with no famine and no cards reports that
  // there is nothing to lift, not that the card is missing.
  const Case cases[] = {
      {4, &VoyageState::健康Debuff, false, 1, "当前没有需要解除的事件", std::nullopt},
      {4, &VoyageState::健康Debuff, true, 0, "缺少治疗卡", std::nullopt},
      {4, &VoyageState::健康Debuff, true, 1, "解除疾病事件", Counter::解除疾病},
      {5, &VoyageState::体力Debuff, true, 2, "解除风暴事件", Counter::解除风暴},
      {5, &VoyageState::体力Debuff, true, 0, "缺少休整卡", std::nullopt},
      {3, &VoyageState::物资Debuff, true, 1, "解除饥荒事件", Counter::解除饥荒},
      {3, &VoyageState::物资Debuff, false, 0, "当前没有需要解除的事件", std::nullopt},
      {3, &VoyageState::物资Debuff, true, 0, "缺少补给卡", std::nullopt},
  };
  for (const Case& k : cases) {
    NewVoyage();
    // A new progression for each row keeps earlier cures out of the counter, so a cure must read
    // exactly 1.
    MemoryProgression fresh;
    VoyageContext ctx{FixtureData(), clock, fresh, store, cipher, log};
    s.*k.debuff = k.active;
    *货仓数量(s, k.card) = k.cards;
    Outcome out = 使用卡片(s, ctx, k.card);
    const bool cured = k.counter.has_value();
    EXPECT_EQ(s.*k.debuff, k.active && !cured) << k.tip;
    EXPECT_EQ(*货仓数量(s, k.card), cured ? k.cards - 1 : k.cards) << k.tip;
    EXPECT_EQ(s.解决事件次数, cured ? 1 : 0) << k.tip;
    const game::ScreenDirections shown = Shown(out);
    ASSERT_EQ(shown.tips.size(), 1u) << k.tip;
    EXPECT_EQ(shown.tips[0].Text(), k.tip);
    EXPECT_EQ(shown.sounds, std::vector<音效>{cured ? 音效::使用按钮 : 音效::报错音效});
    if (cured) {
      EXPECT_EQ(fresh.读取成就(*k.counter), 1);
    }
    EXPECT_TRUE(store.HasKey("Playing"));
  }
}

TEST_F(CargoTest, CuringDuringTheDayAvoidsTheExtraLoss) {
  s.健康Debuff = true;
  s.拥有健康措施卡 = 1;
  // With the odds at zero the day change cannot bring a new disease, so the loss measured below
  // depends on the cure alone.
  s.健康Debuff概率 = s.体力Debuff概率 = s.物资Debuff概率 = 0;
  使用卡片(s, c, 4);
  // Read after the cure, so the difference covers the day change only: the daily loss without
  // 健康Debuff额外减少.
  const int health = s.健康;
  进入下一天(s, c);
  EXPECT_EQ(s.健康, health - s.每日健康减少);
}

TEST_F(CargoTest, UnknownIndexOnlySaves) {
  Outcome out = 使用卡片(s, c, 6);
  EXPECT_TRUE(out.events.empty());
  EXPECT_TRUE(store.HasKey("Playing"));
  // An index outside the cards yields a null pointer, so the result may be dereferenced only for a
  // known card.
  EXPECT_EQ(货仓数量(s, -1), nullptr);
}

}  // namespace
}  // namespace rules::testing
