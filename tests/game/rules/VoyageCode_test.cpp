/*
 * Checks that a voyage's seed and three traits survive being written as a short text and read
 * back, and that damaged or foreign text is refused with the right problem. AllTraits supplies the
 * ids the reader accepts, so one text can pass or fail depending on that list. The last test pins
 * the code derived from a date, which ties the derivation and the text format together.
 */
#include "game/rules/VoyageCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>


namespace {

// Four consecutive ids per group: the default 24 groups give offsets 0 to 95, so 10095 is the last
// id known.
std::vector<int> AllTraits(int groups = 24) {
  std::vector<int> ids;
  for (int i = 0; i < groups * 4; ++i) ids.push_back(rules::kCodeFirstTrait + i);
  return ids;
}

class VoyageCodeTest : public ::testing::Test {};

// 57 years of 365 days plus 14 leap days: 20805 + 14 = 20819.
constexpr std::int64_t kNewYear2027 = 20819;  // days since 1970-01-01

TEST_F(VoyageCodeTest, RoundTripsEverySeedRangeAndTraitOrder) {
  // Covers both ends of the seed range and traits in falling order; the equality below fails if
  // reading sorts them.
  const std::vector<rules::VoyageCode> codes = {
      {0, {10000, 10001, 10002}},
      {1, {10002, 10001, 10000}},
      {rules::kCodeSeedLimit - 1, {10095, 10094, 10093}},
      {123456, {10013, 10040, 10077}},
  };
  std::set<std::string> texts;
  for (const rules::VoyageCode& code : codes) {
    const std::optional<std::string> text = rules::WriteVoyageCode(code);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), rules::kCodeLength);
    for (char c : *text) EXPECT_NE(rules::kCodeAlphabet.find(c), std::string_view::npos) << *text;
    const rules::CodeReading read = rules::ReadVoyageCode(*text, AllTraits());
    ASSERT_TRUE(read.code) << *text;
    EXPECT_EQ(*read.code, code);
    texts.insert(*text);
  }
  // Two codes that wrote the same text would leave the set smaller than the list.
  EXPECT_EQ(texts.size(), codes.size());
}

TEST_F(VoyageCodeTest, EveryOneCharacterChangeIsRefused) {
  const std::string text = *rules::WriteVoyageCode({987654, {10005, 10022, 10090}});
  for (std::size_t at = 0; at < text.size(); ++at) {
    for (char c : rules::kCodeAlphabet) {
      // Putting the same character back would give the valid code, which must be read.
      if (c == text[at]) continue;
      std::string typo = text;
      typo[at] = c;
      EXPECT_FALSE(rules::ReadVoyageCode(typo, AllTraits()).code) << typo;
    }
  }
}

TEST_F(VoyageCodeTest, WhatAPlayerTypesIsReadOrGetsItsTip) {
  const std::string text = *rules::WriteVoyageCode({42, {10001, 10010, 10020}});
  std::string spaced = text.substr(0, 5) + " - " + text.substr(5);
  for (char& c : spaced) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(rules::ReadVoyageCode(spaced, AllTraits()).code);

  struct Case {
    std::string typed;
    rules::CodeProblem problem;
  };
  // The bad-character cases keep the length at ten so that Length cannot be reported instead; the
  // two Chinese characters take six bytes in UTF-8, hence substr(6).
  const std::vector<Case> cases = {
      {"", rules::CodeProblem::Empty},
      {"   ", rules::CodeProblem::Empty},
      {text.substr(0, 9), rules::CodeProblem::Length},
      {text + "A", rules::CodeProblem::Length},
      {"0" + text.substr(1), rules::CodeProblem::Character},
      {text.substr(0, 4) + "I" + text.substr(5), rules::CodeProblem::Character},
      {"远航" + text.substr(6), rules::CodeProblem::Character},
  };
  for (const Case& c : cases) {
    const rules::CodeReading read = rules::ReadVoyageCode(c.typed, AllTraits());
    EXPECT_FALSE(read.code) << c.typed;
    EXPECT_EQ(read.problem, c.problem) << c.typed;
    EXPECT_FALSE(rules::CodeProblemTip(read.problem).empty());
  }
  // A code of traits these tables do not have (another version's content) never sails.
  const std::string later = *rules::WriteVoyageCode({7, {10001, 10010, 10120}});
  // 10120 can be written but lies past 10095, so only the reader's trait list refuses it.
  EXPECT_EQ(rules::ReadVoyageCode(later, AllTraits()).problem, rules::CodeProblem::Trait);
}

TEST_F(VoyageCodeTest, OnlyWhatACodeCarriesIsWritten) {
  // The limit itself is the first seed refused, since limit - 1 makes the round trip above.
  EXPECT_FALSE(rules::WriteVoyageCode({rules::kCodeSeedLimit, {10000, 10001, 10002}}));
  EXPECT_FALSE(rules::WriteVoyageCode({1, {9999, 10001, 10002}}));
  EXPECT_FALSE(rules::WriteVoyageCode({1, {10000, 10001, 10128}}));
}

// Pinned values: the day's voyage must be the same on every build and platform.
TEST_F(VoyageCodeTest, TheDailyCodeDependsOnTheDateAlone) {
  const rules::VoyageCode day = rules::DailyVoyageCode(kNewYear2027, AllTraits());
  std::vector<int> shuffled = AllTraits();
  std::reverse(shuffled.begin(), shuffled.end());
  EXPECT_EQ(rules::DailyVoyageCode(kNewYear2027, shuffled), day);
  EXPECT_NE(rules::DailyVoyageCode(kNewYear2027 + 1, AllTraits()), day);
  std::set<int> groups;
  // Integer division gives the group, so 10005 falls in group 1; three distinct groups mean no two
  // traits share one.
  for (int t : day.traits) groups.insert((t - rules::kCodeFirstTrait) / 4);
  EXPECT_EQ(groups.size(), 3u);
  EXPECT_EQ(*rules::WriteVoyageCode(day), "92N4PE9SUR");
}

}  // namespace
