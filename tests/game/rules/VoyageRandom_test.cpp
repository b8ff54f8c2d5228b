// The voyage's random source and what a seed makes of a voyage, pinned as fixed tables: a change of
// generator, of draw arithmetic or of the order the rules draw in shows here first. The browser
// build runs this program too (make web-test), so desktop and browser are held to the same tables.
#include <climits>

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
  const char* debuffs;
};
constexpr Morning kSeedNine[] = {
    {2, 93, 103, 94, 0, 12, 8, "---"},       {3, 93, 103, 88, 72, 12, 12, "H--"},
    {4, 89, 103, 89, 144, 12, 16, "H--"},    {5, 85, 103, 90, 315, 17, 20, "H--"},
    {6, 92, 103, 91, 315, 14, 25, "---"},    {7, 92, 103, 92, 351, 14, 29, "---"},
    {8, 92, 103, 86, 387, 14, 33, "---"},    {9, 92, 103, 80, 522, 14, 37, "---"},
    {10, 92, 108, 81, 558, 14, 41, "---"},   {11, 92, 101, 89, 594, 14, 45, "---"},
    {12, 92, 101, 90, 594, 14, 49, "---"},   {13, 92, 101, 91, 594, 14, 53, "---"},
    {14, 92, 101, 92, 594, 14, 57, "-P-"},   {15, 122, 97, 93, 630, 14, 61, "-P-"},
    {16, 115, 93, 94, 666, 14, 65, "-P-"},   {17, 108, 96, 88, 936, 14, 69, "-P-"},
    {18, 101, 99, 89, 972, 14, 73, "-P-"},   {19, 94, 95, 90, 1107, 14, 77, "-P-"},
    {20, 87, 98, 91, 1107, 14, 81, "-P-"},   {21, 87, 98, 92, 1107, 14, 85, "---"},
    {22, 87, 98, 93, 1107, 14, 89, "---"},   {23, 87, 98, 94, 1278, 14, 93, "---"},
    {24, 87, 98, 88, 1314, 14, 97, "---"},   {25, 87, 98, 89, 1557, 14, 101, "---"},
    {26, 87, 98, 90, 1701, 14, 105, "---"},  {27, 87, 98, 91, 2142, 14, 109, "---"},
    {28, 87, 98, 92, 2142, 14, 113, "--S"},  {29, 87, 98, 93, 2412, 14, 117, "---"},
    {30, 87, 91, 94, 2448, 14, 121, "-P-"},  {31, 87, 84, 88, 2718, 14, 125, "---"},
};

TEST(SeededVoyage, TheFirstThirtyDaysOfACarefulVoyage) {
  FixedClock clock(1'766'620'800);
  MemoryProgression progression;
  MemorySaveStore store;
  PlainTextCipher cipher;
  NullWarningLog log;
  VoyageContext c{FixtureData(), clock, progression, store, cipher, log, false};
  VoyageState s;
  s.random = VoyageRandom(9);
  CarefulPolicy policy;
  std::size_t day = 0;
  const VoyageResult result = PlayVoyage(s, c, policy, [&](const VoyageState& m) {
    if (day >= std::size(kSeedNine)) return;
    const Morning& k = kSeedNine[day++];
    const std::string debuffs = {m.健康Debuff ? 'H' : '-', m.体力Debuff ? 'P' : '-', m.物资Debuff ? 'S' : '-'};
    EXPECT_EQ(m.游戏天数, k.day);
    EXPECT_EQ(m.健康, k.health) << "day " << k.day;
    EXPECT_EQ(m.体力, k.physique) << "day " << k.day;
    EXPECT_EQ(m.物资, k.supplies) << "day " << k.day;
    EXPECT_EQ(m.里程, k.mileage) << "day " << k.day;
    EXPECT_EQ(m.行动点数, k.actionPoints) << "day " << k.day;
    EXPECT_EQ(m.抽卡次数, k.draws) << "day " << k.day;
    EXPECT_EQ(debuffs, k.debuffs) << "day " << k.day;
  });
  EXPECT_EQ(day, std::size(kSeedNine));
  EXPECT_EQ(s.天赋编号, (std::array<int, 3>{10009, 10006, 10001}));
  EXPECT_EQ(s.事件顺序记录, "1004#1002#1006#1001#1005#1003#");
  EXPECT_EQ(result.days, 163);
}

}  // namespace
}  // namespace rules::testing
