/*
 * Plays whole voyages with named policies and also asks single policies for one decision on a
 * prepared state. Play() builds a voyage from a name and a seed and puts a Recording between the
 * game and the policy, so the tests can compare the choices as well as the result. Repeating a
 * seed must repeat the voyage, which is how hidden state in a policy or in the rules would show.
 */
#include "VoyageTest.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "game/rules/policy/PolicyHelpers.h"
#include "game/rules/policy/Policies.h"
#include "game/rules/policy/RandomPolicy.h"
#include "game/rules/policy/RecklessPolicy.h"

namespace rules::testing {
namespace {

// Every voyage a policy plays: the result and the actions it asked for.
struct Played {
  VoyageResult result;
  std::vector<VoyagePolicy::Action> actions;
  // Positions among the four offers, not trait ids.
  std::vector<std::array<int, 3>> hands;
};

// Forwards every question to the wrapped policy and notes the trait hands and actions on the way;
// event options pass through unrecorded. It holds references, so the policy and the Played must
// outlive it.
class Recording final : public VoyagePolicy {
 public:
  Recording(VoyagePolicy& p, Played& out) : _p(p), _out(out) {}
  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& d) override {
    _out.hands.push_back(_p.ChooseTraits(s, d));
    return _out.hands.back();
  }
  bool ChooseOption(const VoyageState& s, const Events_Data& e) override { return _p.ChooseOption(s, e); }
  Action NextAction(const VoyageState& s, const DataPool& d) override {
    _out.actions.push_back(_p.NextAction(s, d));
    return _out.actions.back();
  }

 private:
  VoyagePolicy& _p;
  Played& _out;
};

Played Play(std::string_view name, std::uint64_t seed) {
  FixedClock clock(0);
  MemoryProgression progression;
  MemorySaveStore store;
  PlainTextCipher cipher;
  NullWarningLog log;
  VoyageContext c{FixtureData(), clock, progression, store, cipher, log, false};
  // The policy takes the seed as well as the voyage, since its own choices may be random. An
  // unknown name gives nullptr, which is dereferenced below, so callers must pass a known one.
  std::unique_ptr<VoyagePolicy> policy = MakePolicy(name, seed);
  Played played;
  Recording recording(*policy, played);
  VoyageState s;
  SeedVoyage(s, seed);
  played.result = PlayVoyage(s, c, recording, {}, 1000);
  return played;
}

bool SameActions(const std::vector<VoyagePolicy::Action>& a, const std::vector<VoyagePolicy::Action>& b) {
  // With both ends given, std::equal also returns false for lists of different length, so one list
  // being the start of the other does not count as the same.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.kind == y.kind && x.card == y.card; });
}

TEST(Policies, EveryNamedPolicyEndsItsVoyagesTheSameWayEachTime) {
  for (std::string_view name : kPolicyNames) {
    int won = 0;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
      const Played a = Play(name, seed);
      const Played b = Play(name, seed);
      // A voyage that was not won must name a cause other than completing the journey.
      EXPECT_TRUE(a.result.胜利 || a.result.cause != EndCause::完成旅程) << name << " seed " << seed;
      EXPECT_EQ(a.result.days, b.result.days) << name;
      EXPECT_TRUE(SameActions(a.actions, b.actions)) << name;
      won += a.result.胜利 ? 1 : 0;
    }
    // Only the careful policy has to win at least one of the 30 voyages; the others merely have to
    // finish.
    if (name == "careful") {
      EXPECT_GT(won, 0);
    }
  }
  EXPECT_EQ(MakePolicy("lucky", 0), nullptr);
}

TEST(Policies, RecklessDrawsAndSailsWithoutCuring) {
  for (std::uint64_t seed = 0; seed < 30; ++seed) {
    const Played p = Play("reckless", seed);
    EXPECT_EQ(p.result.cures, 0);
    EXPECT_EQ(p.hands.front(), (std::array<int, 3>{0, 1, 2}));
    for (const VoyagePolicy::Action& a : p.actions) {
      if (a.kind == VoyagePolicy::Action::Kind::UseCard) {
        // Card numbers from kMeasureCardOffset up are the measure cards, so a lower number is one
        // that restores an attribute.
        EXPECT_LT(a.card, kMeasureCardOffset);
      }
    }
  }
}

TEST(Policies, CarefulTakesTheThreeRarestOffersTheEarlierOnATie) {
  // Trait ids 10000 + 4 × group + rarity.
  struct Case {
    std::array<int, 4> offers;
    std::array<int, 3> chosen;
  };
  // Rarity is the id's remainder by 4. For {10001, 10003, 10005, 10007} the rarities are 1, 3, 1,
  // 3: positions 1 and 3 come first, and position 0 beats position 2 on the tie.
  const Case cases[] = {
      {{10000, 10001, 10002, 10003}, {3, 2, 1}},  // rising rarity: taken from the back
      {{10007, 10006, 10005, 10004}, {0, 1, 2}},  // falling: the first three
      {{10004, 10008, 10012, 10016}, {0, 1, 2}},  // all common: in offer order
      {{10001, 10003, 10005, 10007}, {1, 3, 0}},  // two legends first, then the earlier rare
      {{10000, 10006, 10002, 10010}, {1, 2, 3}},  // a tie at the top and the lone common left out
      {{10003, 10000, 10000, 10000}, {0, 1, 2}},  // one legend, then the earlier commons
  };
  CarefulPolicy careful;
  for (const Case& k : cases) {
    VoyageState s;
    s.天赋候选 = k.offers;
    EXPECT_EQ(careful.ChooseTraits(s, FixtureData()), k.chosen) << k.offers[0] << " " << k.offers[1];
  }
}

// Needs a name other than Policies: googletest fails a suite that mixes TEST and TEST_F.
class PolicyOnADay : public VoyageTest {};

TEST_F(PolicyOnADay, RecklessUsesACardOnlyWhenTomorrowWouldEndTheVoyage) {
  NewVoyage();
  RecklessPolicy reckless;
  s.拥有健康卡 = 1;
  // Without action points drawing is out, which leaves the health card or the next day.
  s.行动点数 = 0;
  // Tomorrow leaves 1 health, so the card is kept; one point less would leave 0 and the card is
  // used.
  s.健康 = s.每日健康减少 + 1;
  EXPECT_EQ(reckless.NextAction(s, c.data).kind, VoyagePolicy::Action::Kind::NextDay);
  s.健康 = s.每日健康减少;
  EXPECT_EQ(reckless.NextAction(s, c.data).kind, VoyagePolicy::Action::Kind::UseCard);
  s.健康 = s.每日健康减少 + s.健康Debuff额外减少;
  s.健康Debuff = true;  // a disease takes its extra share tomorrow
  EXPECT_EQ(reckless.NextAction(s, c.data).card, 1);
}

TEST_F(PolicyOnADay, RandomPolicyPicksOnlyMovesThatDoSomething) {
  NewVoyage();
  s.行动点数 = 0;
  // No points to draw with and a chest not yet due leave the next day as the one useful move.
  s.宝箱天数 = 3;
  s.拥有健康措施卡 = 2;  // no disease: the treatment card would be refused
  s.拥有物资卡 = 1;     // supplies are full: refused too
  RandomPolicy policy(11);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(policy.NextAction(s, c.data).kind, VoyagePolicy::Action::Kind::NextDay);
  s.健康Debuff = true;
  bool cured = false;
  // `|=` does not short-circuit, so all 50 questions are asked; card 4 is the health measure card
  // that was refused before the disease.
  for (int i = 0; i < 50; ++i) cured |= policy.NextAction(s, c.data).card == 4;
  EXPECT_TRUE(cured);
}

}  // namespace
}  // namespace rules::testing
