/*
 * Checks the list of past voyages and the lifetime statistics kept beside it. RecordVoyage adds a
 * voyage to both, and the two are stored as separate texts, sealed by the cipher, which Restore
 * reads back in a new object. The list is bounded while the statistics go on counting, and an
 * unreadable list does not cost the statistics. A fixed clock and a mirroring cipher make the
 * stored keys and texts predictable.
 */
#include "progression/history/VoyageHistory.h"

#include <gtest/gtest.h>

#include <limits>

namespace progression {
namespace {

// Reverses the text, so a test can tell a stored text from its plain form.
class MirrorCipher final : public ITextCipher {
 public:
  std::string Encrypt(std::string_view plain) override { return {plain.rbegin(), plain.rend()}; }
  std::optional<std::string> Decrypt(std::string_view text) override {
    // A text that starts with "!!" plays the one that cannot be decrypted.
    if (text.substr(0, 2) == "!!") return std::nullopt;
    return std::string(text.rbegin(), text.rend());
  }
};

struct HistoryFixture : ::testing::Test {
  MemorySaveStore store;
  MirrorCipher cipher;
  MemoryWarningLog log;
  FixedClock clock{1'800'000'000};
  VoyageRecords records{store, cipher, log, clock};

  static VoyageRecord Voyage(VoyageEnd end, int days, int score, std::string code = "") {
    VoyageRecord r;
    r.endedAt = 1'800'000'000 + days;
    r.end = end;
    r.days = days;
    r.score = score;
    r.traits = {10001, 10006, 10011};
    r.code = std::move(code);
    // The counts follow from the days, so totals can be worked out: 50 days give 150 cards and 10
    // answered events.
    r.cardsDrawn = days * 3;
    r.eventsAnswered = days / 5;
    r.debuffsCured = 1;
    return r;
  }
};

TEST_F(HistoryFixture, RecordsSurviveARestartAndTheListStaysBounded) {
  for (int i = 0; i < 130; ++i) {
    records.RecordVoyage(Voyage(i % 4 == 0 ? VoyageEnd::Won : VoyageEnd::Physique, 10 + i, i, "ABC"),
                         "", 20000);
  }
  EXPECT_EQ(records.Records().size(), VoyageRecords::kLimit);
  // The first record left has 40 = 10 + 30 days, so 100 of the 130 remain. Wins fall on i = 0, 4,
  // ..., 128, which makes 33, and the other 97 are defeats.
  EXPECT_EQ(records.Records().front().days, 40);  // the first thirty went
  EXPECT_EQ(records.Stats().voyages, 130);        // the statistics keep every voyage
  EXPECT_EQ(records.Stats().wins, 33);
  EXPECT_EQ(records.Stats().defeats[1], 97);
  EXPECT_EQ(records.Stats().longestVoyage, 139);
  EXPECT_EQ(records.Stats().traitsChosen.at(10006), 130);

  VoyageRecords again{store, cipher, log, clock};
  again.Restore();
  EXPECT_EQ(again.Records(), records.Records());
  EXPECT_EQ(again.Stats(), records.Stats());
  EXPECT_TRUE(log.lines.empty());
  // The plain text ends in a line break, so the mirrored one starts with it.
  EXPECT_EQ(store.GetText(kHistoryKey).substr(0, 1), "\n");  // stored through the cipher
}

TEST_F(HistoryFixture, AnUnreadableTextIsKeptAsABackupAndThatPartStartsAfresh) {
  records.RecordVoyage(Voyage(VoyageEnd::Won, 80, 12), "", 20000);
  const std::string goodStats = store.GetText(kStatsKey);
  struct Case {
    const char* what;
    std::string stored;
  };
  // Each of the last four cases breaks one thing in the same ten-field line, so a failure points
  // at a single rule.
  const std::vector<Case> cases = {
      {"does not decrypt", "!!garbage"},
      {"wrong format line", cipher.Encrypt("9\n")},
      {"a field too few", cipher.Encrypt("1\n1|0|80|12|10001,10006,10011|AB|0|1|2\n")},
      {"negative days", cipher.Encrypt("1\n1|0|-80|12|10001,10006,10011|AB|0|1|2|3\n")},
      {"unknown ending", cipher.Encrypt("1\n1|7|80|12|10001,10006,10011|AB|0|1|2|3\n")},
      {"code with a separator", cipher.Encrypt("1\n1|0|80|12|10001,10006,10011|A,B|0|1|2|3\n")},
  };
  for (const Case& c : cases) {
    // Clears the backup of the case before as well: the clock is fixed, so each case uses the same
    // backup key.
    store.texts.clear();
    store.SetText(kHistoryKey, c.stored);
    store.SetText(kStatsKey, goodStats);
    log.lines.clear();
    VoyageRecords restored{store, cipher, log, clock};
    restored.Restore();
    EXPECT_TRUE(restored.Records().empty()) << c.what;
    EXPECT_EQ(restored.Stats().voyages, 1) << c.what;
    ASSERT_EQ(log.lines.size(), 1u) << c.what;
    EXPECT_EQ(store.GetText("History.unreadable.1800000000"), c.stored) << c.what;
  }
}

TEST_F(HistoryFixture, StatisticsSaturateAndRejectWhatCannotBe) {
  LifetimeStats s;
  s.voyages = std::numeric_limits<int>::max();
  s.cardsDrawn = std::numeric_limits<int>::max() - 1;
  store.SetText(kStatsKey, cipher.Encrypt(StatsText(s)));
  records.Restore();
  // 50 days add 150 cards to a total one below the limit; the sum stops at the limit instead of
  // wrapping.
  records.RecordVoyage(Voyage(VoyageEnd::Health, 50, 5), "", 20000);
  EXPECT_EQ(records.Stats().voyages, std::numeric_limits<int>::max());
  EXPECT_EQ(records.Stats().cardsDrawn, std::numeric_limits<int>::max());

  EXPECT_FALSE(ReadStatsText("1\nvoyages=2\nwins=3\n"));  // more wins than voyages
  EXPECT_FALSE(ReadStatsText("1\nvoyages=-2\n"));
  EXPECT_FALSE(ReadStatsText("1\ntraits=10001:x\n"));
  // A member the reader does not know is passed over, and members left out are accepted.
  EXPECT_TRUE(ReadStatsText("1\nvoyages=2\na_later_member=7\n"));
}

TEST_F(HistoryFixture, TheDailyVoyageCountsOncePerDayAndItsStreakRunsOnConsecutiveDays) {
  struct Step {
    std::string code;
    std::int64_t day;
    bool daily;
    int streak;
  };
  const std::vector<Step> steps = {
      {"DAYONE", 100, true, 1},   {"DAYONE", 100, false, 1},  // once a day
      {"OTHER", 101, false, 1},   {"DAYTWO", 101, true, 2},   // another code is no daily voyage
      {"DAYFOUR", 103, true, 1},                               // a day missed starts again
  };
  const std::map<std::int64_t, std::string> dailyOf = {
      {100, "DAYONE"}, {101, "DAYTWO"}, {103, "DAYFOUR"}};
  for (const Step& step : steps) {
    records.RecordVoyage(Voyage(VoyageEnd::Won, 60, 3, step.code), dailyOf.at(step.day), step.day);
    EXPECT_EQ(records.Records().back().daily, step.daily) << step.code << " " << step.day;
    EXPECT_EQ(records.Stats().dailyStreak, step.streak) << step.code << " " << step.day;
  }
  // Days 100, 101 and 103 count; the best streak of 2 outlives the reset on day 103.
  EXPECT_EQ(records.Stats().dailyVoyages, 3);
  EXPECT_EQ(records.Stats().bestDailyStreak, 2);
}

TEST_F(HistoryFixture, WinRateCurveOverASlidingWindow) {
  for (VoyageEnd end : {VoyageEnd::Won, VoyageEnd::Supplies, VoyageEnd::Won, VoyageEnd::Won}) {
    records.RecordVoyage(Voyage(end, 40, 1), "", 1);
  }
  // The window is shorter at the start: one win of one is 100, then come one of two, one of two
  // and two of two.
  EXPECT_EQ(records.WinRateCurve(2), (std::vector<float>{100, 50, 50, 100}));
}

}  // namespace
}  // namespace progression
