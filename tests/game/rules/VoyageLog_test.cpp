// The voyage log: what it keeps of the events the rules return, read back as it was written; and
// a code's whole voyage as the careful player sails it, pinned as its log, which the browser build
// must match too (this program runs there as well).
#include "game/rules/VoyageLog.h"

#include <gtest/gtest.h>

#include "VoyageTest.h"
#include "game/rules/policy/CarefulPolicy.h"

namespace rules::testing {
namespace {

using Kind = VoyageEvent::Kind;

TEST(VoyageLog, KeepsEveryEventWorthALineAndReadsItBack) {
  VoyageEvents kept;
  const VoyageEvent samples[] = {
      events::Of(Kind::VoyageStarted),
      events::Card(Kind::CardDrawn, 卡片类型::健康卡, 1),
      events::Card(Kind::CardDrawn, 卡片类型::里程卡03, 2),
      events::Card(Kind::CardUsed, 卡片类型::治疗卡),
      events::Changed(Attribute::健康, 8, 100),
      events::Changed(Attribute::里程, 36.5f, 1236.5f),
      events::WithDebuff(Kind::DebuffCaught, Debuff::风暴),
      events::WithDebuff(Kind::DebuffCured, Debuff::饥荒),
      events::WithId(Kind::DayAdvanced, 15),
      events::WithId(Kind::EventOpened, 1042),
      events::WithId(Kind::EventAnswered, 1042, 2),
      events::WithId(Kind::BoxFound, 0, 3),
      events::Ended(false, EndCause::物资归零),
  };
  for (const VoyageEvent& e : samples) kept.push_back(e);
  VoyageEvents dropped;
  dropped.push_back(events::Changed(Attribute::行动点数, -3, 9));
  dropped.push_back(events::Changed(Attribute::游戏体力, -1, 4));
  dropped.push_back(events::Of(Kind::TraitsConfirmed));
  dropped.push_back(events::Card(Kind::DrawRefused, 卡片类型::无行动点));

  std::string log;
  EXPECT_FALSE(AppendVoyageLog(log, dropped));
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(AppendVoyageLog(log, kept));
  const std::vector<LogEntry> read = ReadVoyageLog(log + " q7 c99 a0:x=1");  // what it cannot read goes
  ASSERT_EQ(read.size(), std::size(samples)) << log;
  for (std::size_t i = 0; i < read.size(); ++i) {
    VoyageEvent want = samples[i];
    if (want.kind == Kind::CardDrawn && want.amount == 0) want.amount = 1;
    EXPECT_EQ(read[i].event, want) << i << " in " << log;
    EXPECT_EQ(read[i].day, i < 8 ? 1 : 15) << i;
  }
}

constexpr VoyageCode kCode{9, {10009, 10006, 10001}};

TEST(VoyageLog, ACodesCarefulVoyageWritesThisLog) {
  QuietVoyage quiet;
  VoyageContext& c = quiet.c;
  c.keepLog = true;
  VoyageState s;
  ChooseCode(s, kCode);
  CarefulPolicy policy;
  const VoyageResult result = PlayChosenVoyage(s, c, policy);
  const std::vector<LogEntry> entries = ReadVoyageLog(s.voyageLog);
  int days = 0, draws = 0;
  for (const LogEntry& e : entries) {
    days += e.event.kind == Kind::DayAdvanced;
    draws += e.event.kind == Kind::CardDrawn;
  }
  EXPECT_EQ(days + 1, result.days);
  EXPECT_EQ(draws, result.draws);
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().event.kind, Kind::VoyageStarted);
  EXPECT_EQ(entries.back().event, events::Ended(result.胜利, result.cause));
  EXPECT_EQ(entries.back().day, result.days);
  // The whole log, pinned by its length and a checksum of its text.
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (unsigned char ch : s.voyageLog) hash = (hash ^ ch) * 0x100000001B3ull;
  EXPECT_EQ(s.voyageLog.size(), 12726u);
  EXPECT_EQ(hash, 829494312036808389u);
  EXPECT_EQ(s.voyageLog.substr(0, 60), "s e1005 r1005.2 c6 a4:36=36 c6 a4:36=72 c2 c1 c0 c2 c1 c6 a4");
}

}  // namespace
}  // namespace rules::testing
