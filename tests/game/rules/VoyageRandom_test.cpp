// The voyage's random source and what a seed makes of a voyage, pinned as fixed tables: a change of
// generator, of draw arithmetic or of the order the rules draw in shows here first. The browser
// build runs this program too (make web-test), so desktop and browser are held to the same tables.
#include <climits>
#include <optional>
#include <ostream>
#include <vector>

#include "VoyageTest.h"
#include "game/rules/policy/CarefulPolicy.h"

namespace rules::testing {
namespace {

TEST(VoyageRandom, ASeedGivesTheseDraws) {
  VoyageRandom r(20270101);
  for (int expected : {7863, 9559, 3396, 7456, 6018, 7922, 6156, 5076, 7405, 5777, 3368, 7045})
    EXPECT_EQ(r.Int(0, 10000), expected);
  for (float expected : {0x1.7952d4p+12f, 0x1.6173d8p+12f, 0x1.d4974cp+12f, 0x1.87bacap+10f, 0x1.d1db2ap+12f,
                         0x1.0f991ap+12f})
    EXPECT_EQ(r.Float(0.0f, 10000.0f), expected);
  for (int expected : {1, -5, -1, -5, -3, -1}) EXPECT_EQ(r.Int(-7, 3), expected);
  for (int expected : {-871337588, 401690236, 1626718067, -786791035}) EXPECT_EQ(r.Int(INT_MIN, INT_MAX), expected);
}

TEST(VoyageRandom, DrawsStayInTheirRangeAndReachItsEnds) {
  VoyageRandom r(5);
  EXPECT_EQ(r.Int(4, 4), 4);
  EXPECT_EQ(r.Int(4, 1), 4);
  bool low = false, high = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Int(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    low |= v == -3;
    high |= v == 3;
    const float f = r.Float(2.0f, 2.5f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(low && high);
}

TEST(VoyageRandom, PinnedDrawsComeFirstAndLeaveTheStreamWhereItWas) {
  VoyageRandom pinned(11), plain(11);
  PinnedDraws draws{{42, -1}, {0.5f}};
  pinned.Pin(&draws);
  EXPECT_EQ(pinned.Int(0, 10), 42);  // as it stands, even out of range
  EXPECT_EQ(pinned.Float(0, 1), 0.5f);
  EXPECT_EQ(pinned.Int(0, 10), -1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pinned.Int(0, 1000), plain.Int(0, 1000));
}

// The mornings of days 2 to 31 of seed 9's voyage on the fixture tables, as the careful player
// sails it: day, health, physique, supplies, mileage, action points, draws, debuffs (disease H,
// storm P, famine S).
struct Morning {
  int day, health, physique, supplies;
  float mileage;
  int actionPoints, draws;
  std::string debuffs;
  friend bool operator==(const Morning&, const Morning&) = default;
};
const std::vector<Morning> kSeedNine = {
    {2, 93, 103, 94, 108, 12, 8, "---"},  {3, 93, 103, 88, 414, 12, 12, "---"},
    {4, 93, 103, 89, 450, 12, 16, "---"},  {5, 93, 108, 90, 486, 12, 20, "---"},
    {6, 93, 101, 91, 558, 12, 24, "---"},  {7, 93, 101, 92, 666, 12, 28, "---"},
    {8, 93, 101, 93, 801, 12, 32, "-P-"},  {9, 93, 94, 94, 837, 12, 36, "---"},
    {10, 93, 101, 88, 972, 17, 40, "---"},  {11, 93, 101, 82, 972, 14, 45, "---"},
    {12, 93, 101, 90, 1008, 14, 49, "--S"},  {13, 93, 101, 91, 1008, 14, 53, "---"},
    {14, 93, 101, 92, 1044, 14, 57, "---"},  {15, 123, 101, 93, 1080, 14, 61, "---"},
    {16, 116, 101, 94, 1251, 14, 65, "---"},  {17, 109, 101, 88, 1287, 14, 69, "---"},
    {18, 102, 101, 82, 1323, 14, 73, "---"},  {19, 95, 101, 90, 1323, 14, 77, "---"},
    {20, 88, 101, 91, 1458, 14, 81, "---"},  {21, 88, 101, 92, 1764, 14, 85, "---"},
    {22, 88, 101, 93, 1872, 14, 89, "---"},  {23, 88, 101, 94, 1908, 14, 93, "---"},
    {24, 88, 101, 88, 2115, 14, 97, "---"},  {25, 88, 101, 89, 2223, 14, 101, "-P-"},
    {26, 88, 101, 90, 2466, 14, 105, "---"},  {27, 88, 101, 91, 2502, 14, 109, "---"},
    {28, 88, 101, 92, 2610, 14, 113, "---"},  {29, 88, 101, 93, 2610, 14, 117, "---"},
    {30, 88, 101, 94, 2610, 14, 121, "--S"},  {31, 88, 101, 88, 2610, 14, 125, "-P-"},
};

std::ostream& operator<<(std::ostream& out, const Morning& m) {
  return out << "{" << m.day << ", " << m.health << ", " << m.physique << ", " << m.supplies << ", " << m.mileage
             << ", " << m.actionPoints << ", " << m.draws << ", \"" << m.debuffs << "\"}";
}

struct SeededRun {
  std::vector<Morning> mornings;
  VoyageResult result;
  VoyageState end;
};

// Seed 9's voyage as the careful player sails it: dealt and chosen by the policy, or from a code.
SeededRun Sail(const std::optional<VoyageCode>& code) {
  QuietVoyage quiet;
  VoyageContext& c = quiet.c;
  SeededRun run;
  CarefulPolicy policy;
  const auto morning = [&](const VoyageState& m) {
    if (run.mornings.size() >= 30) return;
    run.mornings.push_back({m.游戏天数, m.健康, m.体力, m.物资, m.里程, m.行动点数, m.抽卡次数,
                            {m.健康Debuff ? 'H' : '-', m.体力Debuff ? 'P' : '-', m.物资Debuff ? 'S' : '-'}});
  };
  if (code) {
    ChooseCode(run.end, *code);
    run.result = PlayChosenVoyage(run.end, c, policy, morning);
  } else {
    SeedVoyage(run.end, 9);
    run.result = PlayVoyage(run.end, c, policy, morning);
  }
  return run;
}

TEST(SeededVoyage, TheFirstThirtyDaysOfACarefulVoyage) {
  const SeededRun run = Sail(std::nullopt);
  EXPECT_EQ(run.mornings, kSeedNine);
  EXPECT_EQ(run.end.天赋编号, (std::array<int, 3>{10009, 10006, 10001}));
  EXPECT_EQ(run.end.事件顺序记录, "1005#1006#1002#1001#1003#1004#");
  EXPECT_EQ(run.end.voyageCode, "9ST7BGUMVN");
  EXPECT_EQ(run.result.days, 143);
}

// The code of a voyage sails that voyage again, whatever the deal drew before it started.
TEST(SeededVoyage, ItsCodeSailsTheSameVoyage) {
  const SeededRun dealt = Sail(std::nullopt);
  const CodeReading read = ReadVoyageCode(dealt.end.voyageCode, {10000, 10001, 10002, 10003, 10004, 10005, 10006,
                                                                  10007, 10008, 10009, 10010, 10011, 10012, 10013,
                                                                  10014, 10015, 10016, 10017, 10018, 10019});
  ASSERT_TRUE(read.code) << dealt.end.voyageCode;
  const SeededRun again = Sail(read.code);
  EXPECT_EQ(again.mornings, dealt.mornings);
  EXPECT_EQ(again.end.事件顺序记录, dealt.end.事件顺序记录);
  EXPECT_EQ(again.result.days, dealt.result.days);
  EXPECT_EQ(again.result.score, dealt.result.score);
  EXPECT_EQ(again.end.voyageCode, dealt.end.voyageCode);
}

}  // namespace
}  // namespace rules::testing
