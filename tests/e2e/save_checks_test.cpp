// The kill test's checks must see the faults it is there to catch.
#include "save_checks.h"

#include <gtest/gtest.h>

#include "storage/AesCipher.h"

namespace {

using killtest::CheckPlaying;
using killtest::CheckSave;
using killtest::Progress;

// Builds an encrypted save with the members CheckSave reads. `counters` goes into the JSON
// unescaped, so it must hold no quotes or backslashes.
std::string Save(int allPoints, const std::string& counters) {
  return AesCipher::Saves().AESEncrypt("{\"Achievement_Points\":0,\"All_Points\":" + std::to_string(allPoints) +
                               ",\"GetOver\":\"" + counters + "\"}");
}

// Each row pairs a stored text with whether it should pass. The bad rows fail at different stages:
// decrypting or parsing, the type of "Playing", the missing voyage numbers, and the extra member
// beside a false "Playing".
TEST(KillTestChecks, PlayingReadsAsAVoyageOrTheFinishedRecordOnly) {
  const std::string voyage =
      R"({"Playing":true,"GameDays":3,"Health":80,"Physique":70,"Supplies":60,"Explore":120.5,"Action":2,)"
      R"("Events_Data_Order":"5#2#9#"})";
  struct Case {
    std::optional<std::string> stored;
    bool fine;
  } cases[] = {
      {std::nullopt, true},
      {AesCipher::Saves().AESEncrypt(voyage), true},
      {AesCipher::Saves().AESEncrypt(R"({"Playing":false})"), true},
      {AesCipher::Saves().AESEncrypt(R"({"Playing":false,"GameDays":3})"), false},
      {AesCipher::Saves().AESEncrypt(R"({"Playing":true,"GameDays":3})"), false},
      {AesCipher::Saves().AESEncrypt(R"({"Playing":"yes"})"), false},
      {AesCipher::Saves().AESEncrypt("{\"Playing\":tr"), false},  // cut short
      {std::string("not a cipher text"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    EXPECT_EQ(CheckPlaying(c.stored).empty(), c.fine) << CheckPlaying(c.stored);
  }
}

// The first three calls share `last` and build the baseline: an absent save passes before any
// progress, then 2*0 grows from 1 to 2 and 8*0 appears. The baseline ends at 5 points with 2*0 at
// 2, 7*0 at 10 and 8*0 at 1.
TEST(KillTestChecks, PointsAndCountersMayOnlyGrow) {
  Progress last;
  EXPECT_EQ(CheckSave(std::nullopt, last), "");
  EXPECT_EQ(CheckSave(Save(5, "2*0#1|7*0#10"), last), "");
  EXPECT_EQ(CheckSave(Save(5, "2*0#2|7*0#10|8*0#1"), last), "");
  EXPECT_EQ(last.counters["2*0"], 2);

  struct Case {
    std::optional<std::string> stored;
    const char* problem;
  } cases[] = {
      {Save(4, "2*0#2|7*0#10|8*0#1"), "skill points went down"},
      {Save(5, "2*0#2|7*0#9|8*0#1"), "counter 7*0 went down"},
      {Save(5, "2*0#2|7*0#10"), "counter 8*0 vanished"},
      {Save(5, "2*0#2|7*0"), "does not read"},
      {std::nullopt, "vanished"},
  };
  for (const Case& c : cases) {
    // A fresh copy per row keeps every row measured against the same baseline, even if a check
    // wrongly passed and updated it.
    Progress copy = last;
    const std::string problem = CheckSave(c.stored, copy);
    // Looks for a part of the message, as the full text also carries the values or the parser's
    // words.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << "got: " << problem;
  }
}

}  // namespace

namespace {

// Days 1 and 4 share the opening event's key 0, 10 and 55 are their own keys, and 11 has none.
// Both values of `over` must come back unchanged.
TEST(KillTestChecks, EventDaysAndWhetherTheSaveSaysTheirEventIsAnswered) {
  struct Case {
    int day;
    bool over;
    std::optional<std::pair<int, bool>> event;
  } cases[] = {
      {1, false, std::pair{0, false}}, {4, true, std::pair{0, true}},   {10, false, std::pair{10, false}},
      {10, true, std::pair{10, true}}, {11, false, std::nullopt},       {55, true, std::pair{55, true}},
  };
  for (const Case& c : cases) {
    // Holds just the three members EventOf reads, which CheckPlaying would reject as an incomplete
    // voyage.
    const std::string save = AesCipher::Saves().AESEncrypt(
        R"({"Playing":true,"GameDays":)" + std::to_string(c.day) + R"(,"Events_Over":)" + (c.over ? "true" : "false") + "}");
    EXPECT_EQ(killtest::EventOf(save), c.event) << c.day;
  }
  EXPECT_FALSE(killtest::EventOf(AesCipher::Saves().AESEncrypt(R"({"Playing":false})")));
}

}  // namespace
