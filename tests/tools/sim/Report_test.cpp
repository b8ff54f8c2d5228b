/*
 * Checks the arithmetic behind the simulator's reports and the CSV, text table and SVG chart that
 * show it. The statistics tests feed small histograms and tallies to the functions directly. The
 * writer tests share one invented tally of four voyages, sized to the fixture tables, and look for
 * lines whose values can be worked out by hand. No voyage is played here, so the expected figures
 * do not depend on the game's rules.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Inputs.h"
#include "Report.h"

namespace sim {
namespace {

TEST(ReportStatistics, WilsonInterval) {
  struct Case {
    std::int64_t hits, trials;
    double low, high;
  };
  // Expected bounds at 95 %, z = 1.96. For 0 wins in 10 the upper bound is z² / (n + z²) = 3.84 /
  // 13.84 = 0.2775, and 10 in 10 is its mirror image.
  const Case cases[] = {
      {0, 10, 0.0, 0.2775},      // no win: the interval still leaves room above
      {10, 10, 0.7225, 1.0},
      {50, 100, 0.4038, 0.5962},
      {1, 1000, 0.0002, 0.0056},
      {0, 0, 0.0, 1.0},          // nothing played: nothing known
  };
  for (const Case& c : cases) {
    const Interval i = WinInterval(c.hits, c.trials);
    // Half a unit of the fourth decimal, the precision to which the table above is rounded.
    EXPECT_NEAR(i.low, c.low, 5e-5) << c.hits << "/" << c.trials;
    EXPECT_NEAR(i.high, c.high, 5e-5) << c.hits << "/" << c.trials;
  }
}

TEST(ReportStatistics, QuantilesOfAHistogram) {
  // Values 2, 2, 3, 7 (index = value).
  const std::vector<std::int64_t> h = {0, 0, 2, 1, 0, 0, 0, 1};
  // The share 0 gives the smallest value present, 2, not the first index of the histogram.
  EXPECT_EQ(Quantile(h, 0.0), 2);
  EXPECT_EQ(Quantile(h, 0.25), 2);
  EXPECT_EQ(Quantile(h, 0.5), 2);
  EXPECT_EQ(Quantile(h, 0.75), 3);
  // The quantile is the first value at which the running count reaches the share. 0.75 × 4 = 3 is
  // reached at value 3, but 0.76 × 4 = 3.04 needs the fourth sample, 7.
  EXPECT_EQ(Quantile(h, 0.76), 7);
  EXPECT_EQ(Quantile(h, 1.0), 7);
  EXPECT_EQ(Quantile({}, 0.5), 0);
}

TEST(ReportStatistics, VoyagesUntilMostEventsAreMet) {
  Tally t;
  t.voyages = 4;
  // Two events, each met by half the voyages: 1 - 0.5^k of them after k voyages.
  t.events = {{3, 1, 2}, {2, 2, 2}};
  // The third number of an event is the voyages that met it: 2/4 + 2/4 = 1 event per voyage.
  EXPECT_DOUBLE_EQ(EventsMetPerVoyage(t), 1.0);
  // Reaching the share exactly is enough: 1 - 0.5 = 0.5 after one voyage.
  EXPECT_EQ(VoyagesToMeet(t, 0.5), 1);
  EXPECT_EQ(VoyagesToMeet(t, 0.75), 2);
  EXPECT_EQ(VoyagesToMeet(t, 0.9), 4);  // 0.875 after three
  // One event met by every voyage, one by a quarter: (1 + 1 - 0.75^k) / 2.
  t.events = {{4, 0, 4}, {1, 0, 1}};
  // Five voyages give (1 + 0.763) / 2 = 0.88 and six give 0.91, so six is the first to reach 0.9.
  EXPECT_EQ(VoyagesToMeet(t, 0.9), 6);  // 1 - 0.75^6 = 0.822 ≥ 0.8
  // An event no voyage met keeps the share below 90 % of two.
  t.events = {{4, 0, 4}, {0, 0, 0}};
  // The share can never pass 0.5 here, so the answer is -1 instead of an endless search. A tally
  // without voyages gives -1 as well.
  EXPECT_EQ(VoyagesToMeet(t, 0.9), -1);
  EXPECT_EQ(VoyagesToMeet(Tally{}, 0.9), -1);
}

// Four voyages: won on days 50 and 90, lost on day 30 (health) and day 130 (supplies).
Tally FourVoyages(const DataPool& data) {
  Tally t;
  t.voyages = 4;
  t.wins = 2;
  // The defeats, 0 + 1 + 1, and the two wins in the last place add up to the four voyages.
  t.causes = {0, 1, 1, 2};
  // Histograms are indexed by value, so day 130 needs 131 places; winDays and scores follow the
  // same rule.
  t.days.assign(131, 0);
  t.days[30] = t.days[50] = t.days[90] = t.days[130] = 1;
  t.winDays.assign(91, 0);
  t.winDays[50] = t.winDays[90] = 1;
  t.scores.assign(1001, 0);
  t.scores[400] = t.scores[700] = t.scores[1000] = t.scores[300] = 1;
  t.draws = 200;
  t.points = 23;
  t.caught = {4, 2, 0};
  t.cured = {3, 2, 0};
  // Counts go with the table's rows by position: events[0] is reported as event 1001 and traits[1]
  // as trait 10001.
  t.events.assign(data.EDPool.size(), {});
  // Shown four times, option one taken once, met by three voyages. Option two is the remainder, 4
  // - 1 = 3.
  t.events[0] = {4, 1, 3};
  t.traits.assign(data.CTPool.size(), {});
  t.traits[1] = {2, 2};
  t.rarity[1] = {2, 2};
  // With the 2 above this makes 12 trait slots, three for each of the four voyages.
  t.rarity[0] = {10, 0};
  return t;
}

TEST(ReportStatistics, CsvCarriesTheFigures) {
  const DataPool data = LoadTableFolder(VOYAGE_FIXTURE_DIR);
  std::ostringstream out;
  WriteCsv(out, FourVoyages(data), data, {"careful", "chosen by the policy", "none", 5, 2000});
  const std::string csv = out.str();
  // Worked from the tally: mean length (30 + 50 + 90 + 130) / 4 = 75, mean score 2400 / 4 = 600,
  // points 23 / 4 = 5.75. The 90 % quantile needs 3.6 of four voyages, hence day 130.
  const char* rows[] = {
      "section,item,measure,value\n",
      "run,,seed,5\n",
      "wins,,rate,0.5000\n",
      "wins,,ci95_low,0.1500\n",
      "wins,,ci95_high,0.8500\n",
      "length,,mean,75.00\n",
      "length,,p50,50\n",
      "length,,p90,130\n",
      "length,,share_40_120,0.5000\n",  // days 50 and 90
      "length_by_day,90,won,1\n",
      "score,,mean,600.00\n",
      "score,,skill_points_per_voyage,5.7500\n",
      "defeats,health,voyages,1\n",
      "defeats,supplies,voyages,1\n",
      "debuffs,famine,caught,4\n",
      "debuffs,famine,cured,3\n",
      "events,1001,option_one,1\n",
      "events,1001,option_two,3\n",
      "events,1001,voyages,3\n",
      "events_met,,voyages_to_90,-1\n",  // the other events were never met
      "traits,10001,win_rate,1.0000\n",
      "rarity,rare,win_rate,1.0000\n",
      "rarity,common,win_rate,0.0000\n",
  };
  // The newline closing each row ends the match right after the value, so 1 cannot pass for 10.
  for (const char* row : rows) EXPECT_NE(csv.find(row), std::string::npos) << row << "in\n" << csv;
}

TEST(ReportStatistics, TableAndChartNameTheFigures) {
  const DataPool data = LoadTableFolder(VOYAGE_FIXTURE_DIR);
  const Tally t = FourVoyages(data);
  // Text for the heading, printed as given: its traits need not agree with those counted in the
  // tally.
  const RunDescription run{"reckless", "10000,10001,10002", "full", 5, 2000};
  std::ostringstream table, svg;
  WriteTable(table, t, data, run);
  WriteSvg(svg, t, data, run);
  EXPECT_NE(table.str().find("Won           2 of 4 = 50.0 %  (95 % CI 15.0 – 85.0 %)"), std::string::npos)
      << table.str();
  EXPECT_NE(table.str().find("policy reckless; traits 10000,10001,10002; skills full; seed 5"), std::string::npos);
  EXPECT_NE(table.str().find("40–120 days: 50.0 %"), std::string::npos);
  // One event met by three of four voyages is 0.75, shown with one decimal.
  EXPECT_NE(table.str().find("Events        met per voyage 0.8 of "), std::string::npos);
  EXPECT_NE(table.str().find("90 % of them never met"), std::string::npos);
  // The chart's trait bar: 10001 at 100 %, the only trait sailed.
  EXPECT_NE(svg.str().find("<title>2 of 2</title>"), std::string::npos);
  // rfind from position 0 can match at the very start alone, so nothing may come before the svg
  // element.
  EXPECT_EQ(svg.str().rfind("<svg ", 0), 0u);
  EXPECT_NE(svg.str().find("</svg>\n"), std::string::npos);
}

}  // namespace
}  // namespace sim
