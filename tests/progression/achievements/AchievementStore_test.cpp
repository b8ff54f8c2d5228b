/*
 * Drives a skill tree and an achievement store that share one pool, one save store and one warning
 * log, and checks the results in them. Counters are set by key, such as "7*0"; reaching a target
 * queues an announcement and records it under kOverShowKey, while the counter itself reaches the
 * save with the tree's next write. Restoring parses the saved lists back into the pool and builds
 * the entries, which can then be refreshed, sorted and claimed for skill points. Several tests
 * build a second tree and store on the same save store to play a restart.
 */
#include "progression/achievements/AchievementStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "progression/ProgressFixture.h"
#include "support/CleanStateTest.h"

namespace progression {
namespace {

using testing::FixtureLayout;
using testing::ProgressFixture;
using Names = std::vector<std::string>;

class AchievementStoreTest : public test_support::CleanStateTest, public ProgressFixture {
 protected:
  // The tree is declared first because the store is built from it; members go in reverse order, so
  // the store is destroyed while the tree still lives.
  SkillTree tree{context(), FixtureLayout()};
  AchievementStore achievements{context(), tree};
};

TEST_F(AchievementStoreTest, EachAchievementIsAnnouncedOnceForGood) {
  achievements.存储成就("7*0", 10);
  EXPECT_EQ(achievements.TakeAnnouncements(), Names{"手气初现"});
  achievements.存储成就("7*0", 11);
  EXPECT_FALSE(achievements.HasAnnouncements());
  achievements.存储成就("7*0", 100);
  EXPECT_EQ(achievements.TakeAnnouncements(), Names{"摸牌高手"});
  // Each entry is the counter key, the target and a "#" run together: "7*0" with target 10 gives
  // "7*010#".
  EXPECT_EQ(store.GetText(kOverShowKey), "7*010#7*0100#");

  // A later start reads "OverShow" and stays quiet.
  SkillTree laterTree(context(), FixtureLayout());
  AchievementStore later(context(), laterTree);
  // 150 is past both targets, so it is the recorded list that keeps this store quiet; no restore
  // call comes before it.
  later.存储成就("7*0", 150);
  EXPECT_FALSE(later.HasAnnouncements());
  EXPECT_EQ(store.GetText(kOverShowKey), "7*010#7*0100#");
}

TEST_F(AchievementStoreTest, OneStoreCanReachSeveralInTableOrder) {
  // One jump to 500 passes the targets 10 and 100 together, and each gets its own announcement and
  // its own recorded entry.
  achievements.存储成就("7*0", 500);
  EXPECT_EQ(achievements.TakeAnnouncements(), (Names{"手气初现", "摸牌高手"}));
  EXPECT_EQ(store.GetText(kOverShowKey), "7*010#7*0100#");
}

// A counter change leaves the save due rather than writing it: the one write that follows (the
// game's at the end of the frame) carries the latest value, even a lower one, and clears it.
TEST_F(AchievementStoreTest, StoringMarksTheSaveDueAndOneWriteCarriesTheLatestValue) {
  tree.储存数据();
  const std::string before = store.GetText(kSaveKey);
  achievements.存储成就("2*0", 4);
  achievements.存储成就("2*0", 1);
  EXPECT_EQ(achievements.读取成就("2*0"), 1);
  EXPECT_EQ(store.GetText(kSaveKey), before);
  EXPECT_TRUE(tree.saveDue());
  tree.SaveIfDue();
  EXPECT_NE(store.GetText(kSaveKey).find("2*0#1"), std::string::npos);
  EXPECT_FALSE(tree.saveDue());

  // Nothing due, nothing written; any whole write clears what was due.
  store.SetText(kSaveKey, "kept");
  tree.SaveIfDue();
  EXPECT_EQ(store.GetText(kSaveKey), "kept");
  achievements.存储成就("2*0", 2);
  // Gaining points writes the whole save, so the counter set just before goes out with it and
  // nothing stays due.
  tree.获取点数(1);
  EXPECT_NE(store.GetText(kSaveKey).find("2*0#2"), std::string::npos);
  EXPECT_FALSE(tree.saveDue());
}

TEST_F(AchievementStoreTest, AKeyWithoutRowsIsStoredAndAnnouncesNothing) {
  // An unknown type, an unknown second part under a known type, a key without "*" and one with a
  // part too many are treated alike: stored and saved, with one warning per key.
  for (const char* key : {"99*0", "7*5", "abc", "7*0*1"}) {
    SCOPED_TRACE(key);
    log.lines.clear();
    achievements.存储成就(key, 4);
    EXPECT_EQ(achievements.读取成就(key), 4);
    tree.SaveIfDue();
    EXPECT_NE(store.GetText(kSaveKey).find(std::string(key) + "#4"), std::string::npos);
    EXPECT_FALSE(achievements.HasAnnouncements());
    EXPECT_EQ(log.lines.size(), 1u);
  }
  EXPECT_EQ(store.GetText(kOverShowKey), "");
}

// The test never sets "8*0" itself: buying the skill raises it through the store attached to the
// tree, which is why the announcement follows too.
TEST_F(AchievementStoreTest, ASkillPurchaseCountsThroughTheStore) {
  tree.获取点数(3);
  tree.点击加点(0);
  tree.点技能();
  EXPECT_EQ(achievements.读取成就("8*0"), 1);
  EXPECT_EQ(achievements.TakeAnnouncements(), Names{"学以致用"});
}

TEST_F(AchievementStoreTest, RestoreBringsBackCountersClaimsAndTraitsThenBuildsTheList) {
  store.SetText(kSaveKey,
                "{\"GetOver\":\"7*0#12|2*0#9|8*0#0\",\"GetPoint\":\"0|2001\",\"Traits\":\"4|11\"}");
  AchievementsRead read = achievements.读取成就();
  EXPECT_TRUE(read.built);
  EXPECT_TRUE(read.warnings.empty());
  EXPECT_EQ(achievements.读取成就("7*0"), 12);
  EXPECT_EQ(pool.GetPoint, (std::vector<int>{0, 2001}));  // the loading's 0 is not doubled
  EXPECT_EQ(pool.Traits, (std::vector<int>{4, 11}));

  ASSERT_EQ(achievements.成就群.size(), 4u);
  const AchievementEntry& first = achievements.成就群[0];
  EXPECT_EQ(first.成就id, 7001);
  EXPECT_EQ(first.记录号, "7*0");
  EXPECT_EQ(first.成就名称, "手气初现");
  EXPECT_EQ(first.成就描述, "手气初现的描述");
  EXPECT_EQ(first.奖励数, 2);
  // The counter is 12, but the shown progress stops at the target 10; against the target 100
  // below, the same 12 is shown in full.
  EXPECT_EQ(first.进度显示(), "10/10");
  EXPECT_STREQ(first.按钮显示(), "领取");
  EXPECT_EQ(achievements.成就群[1].进度显示(), "12/100");
  EXPECT_STREQ(achievements.成就群[1].按钮显示(), "未完成");
  EXPECT_TRUE(achievements.成就群[3].已领取);

  // Restarting many times keeps one 0 and each id once.
  for (int start = 0; start < 3; ++start) {
    // The copy keeps the loaded tables, while claims and traits are put back to their state before
    // a restore. Since each round saves to the shared store what it has just read, a doubled 0 or
    // id would pile up from one start to the next.
    DataPool fresh = pool;
    fresh.GetPoint = {0};
    fresh.Traits.clear();
    SkillTree t({fresh, store, cipher, clock, log}, FixtureLayout());
    AchievementStore a({fresh, store, cipher, clock, log}, t);
    a.读取成就();
    t.储存数据();
    EXPECT_EQ(fresh.GetPoint, (std::vector<int>{0, 2001}));
    EXPECT_EQ(fresh.Traits, (std::vector<int>{4, 11}));
  }

  // Built once: a second call reads nothing.
  EXPECT_FALSE(achievements.读取成就().built);
  EXPECT_EQ(pool.Traits.size(), 2u);
}

TEST_F(AchievementStoreTest, RestoreWithoutASaveWritesOneFirst) {
  EXPECT_TRUE(achievements.读取成就().built);
  EXPECT_TRUE(store.HasKey(kSaveKey));
  EXPECT_EQ(achievements.成就群.size(), 4u);
}

TEST_F(AchievementStoreTest, UnreadablePartsAreSkippedWithAWarning) {
  store.SetText(kSaveKey, "{\"GetOver\":\"7*0#x|2*0#3|junk|\",\"GetPoint\":\"0|?|2001\"}");
  AchievementsRead read = achievements.读取成就();
  // The empty piece after the last "|" of "GetOver" draws no warning, so "7*0#x" and "junk" are
  // the two counters meant.
  EXPECT_EQ(read.warnings.size(), 4u);  // two counters, one id, no "Traits"
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(achievements.读取成就("2*0"), 3);
  EXPECT_EQ(achievements.读取成就("7*0"), 0);
  EXPECT_EQ(pool.GetPoint, (std::vector<int>{0, 2001}));
  EXPECT_EQ(achievements.成就群.size(), 4u);
}

// Lists far longer than the game can write: the known entries stay, the whole text is kept
// under a backup key, and what is saved from then on is as small as the game's own.
TEST_F(AchievementStoreTest, ListsLongerThanTheGameCanWriteKeepTheKnownEntries) {
  // Joins entries with "|" but puts none in front, as the caller's text already ends in one; 5000
  // entries with "99*" give 48889 characters.
  const auto many = [](const std::string& format, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (text.empty() ? "" : "|") + format + std::to_string(i) + "#1";
    return text;
  };
  const auto ids = [](int from, int count) {
    std::string text;
    for (int i = from; i < from + count; ++i) text += "|" + std::to_string(i);
    return text;
  };
  struct Case {
    const char* name;
    std::string save;
    bool trimmed;
  };
  const Case cases[] = {
      {"a few unknown counters stay", "{\"GetOver\":\"7*0#12|99*1#4|abc#2\",\"GetPoint\":\"0\",\"Traits\":\"4\"}", false},
      {"a flood of counters", "{\"GetOver\":\"7*0#12|" + many("99*", 5000) + "\",\"GetPoint\":\"0\",\"Traits\":\"4\"}",
       true},
      {"a flood of claimed ids", "{\"GetOver\":\"7*0#12\",\"GetPoint\":\"0|2001" + ids(100000, 5000) + "\",\"Traits\":\"4\"}",
       true},
      {"a flood of traits", "{\"GetOver\":\"7*0#12\",\"GetPoint\":\"0\",\"Traits\":\"4" + ids(100, 5000) + "\"}", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    MemorySaveStore cleanStore;
    DataPool fresh = pool;
    MemoryWarningLog warnings;
    ProgressionContext c{fresh, cleanStore, cipher, clock, warnings};
    SkillTree t(c, FixtureLayout());
    AchievementStore a(c, t);
    // The text is put in after both objects exist, so it is the restore below that reads it.
    cleanStore.SetText(kSaveKey, k.save);
    a.读取成就();
    EXPECT_EQ(a.读取成就("7*0"), 12);
    EXPECT_EQ(fresh.Traits.front(), 4);
    EXPECT_LE(fresh.Traits.size(), k.trimmed ? 2u : 1u);
    EXPECT_LE(fresh.GetPoint.size(), 2u);
    const std::string backup = std::string(kSaveKey) + ".trimmed.1700000000";
    EXPECT_EQ(cleanStore.HasKey(backup), k.trimmed);
    if (k.trimmed) {
      EXPECT_EQ(cleanStore.GetText(backup), k.save);
      // No save is asked for here: the restore itself has replaced the long text, and the backup
      // above holds the original in full.
      EXPECT_LT(cleanStore.GetText(kSaveKey).size(), 1000u);
      EXPECT_LT(warnings.lines.size(), 5u);
    } else {
      EXPECT_EQ(a.读取成就("99*1"), 4);
      EXPECT_TRUE(warnings.lines.empty());
    }
  }
}

TEST_F(AchievementStoreTest, CountersBelowZeroCountFromZero) {
  store.SetText(kSaveKey, "{\"GetOver\":\"7*0#-5|2*0#-2147483648\",\"GetPoint\":\"0\",\"Traits\":\"\"}");
  achievements.读取成就();
  EXPECT_EQ(achievements.读取成就("7*0"), 0);
  EXPECT_EQ(achievements.读取成就("2*0"), 0);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AchievementStoreTest, AMillionBadEntriesWriteAFewWarnings) {
  std::string bad;
  // The good entry "7*0#3" comes last, so reading it back shows that the limit on warnings does
  // not stop the parsing.
  for (int i = 0; i < 100000; ++i) bad += "x|";
  store.SetText(kSaveKey, "{\"GetOver\":\"" + bad + "7*0#3\",\"GetPoint\":\"" + bad + "0\",\"Traits\":\"\"}");
  achievements.读取成就();
  EXPECT_EQ(achievements.读取成就("7*0"), 3);
  EXPECT_EQ(log.lines.size(), 12u);  // five of each list by name, and one line for the rest of each
  EXPECT_NE(log.lines[5].find("99995 more counters"), std::string::npos) << log.lines[5];
}

TEST_F(AchievementStoreTest, AnAnnouncedListLongerThanTheTableKeepsItsRows) {
  std::string shown = "7*010#";
  // Adds entries for keys the table lacks, each followed by a repeat of a known one; trimming
  // drops the former and keeps the known entry once.
  for (int i = 0; i < 5000; ++i) shown += "9*" + std::to_string(i) + "1#7*010#";
  store.SetText(kOverShowKey, shown);
  achievements.读取成就();
  EXPECT_EQ(store.GetText(kOverShowKey), "7*010#");
  EXPECT_EQ(store.GetText(std::string(kOverShowKey) + ".trimmed.1700000000"), shown);
  achievements.存储成就("7*0", 100);  // the kept row stays announced, the next one comes
  EXPECT_EQ(achievements.TakeAnnouncements(), Names{"摸牌高手"});
  EXPECT_EQ(store.GetText(kOverShowKey), "7*010#7*0100#");

  // Within the table's size the list stays as it stands, even with entries the table lacks.
  store.SetText(kOverShowKey, "9*01#7*010#");
  SkillTree laterTree(context(), FixtureLayout());
  AchievementStore later(context(), laterTree);
  later.读取成就();
  EXPECT_EQ(store.GetText(kOverShowKey), "9*01#7*010#");
}

TEST_F(AchievementStoreTest, ClaimingGivesThePointsOnce) {
  achievements.读取成就();
  achievements.存储成就("2*0", 9);
  const std::size_t entry = 3;  // 初次出航: target 5, 3 points
  achievements.刷新信息(achievements.成就群[entry]);
  EXPECT_EQ(achievements.成就群[entry].进度显示(), "5/5");

  AchievementClaim claim = achievements.领取(entry);
  EXPECT_TRUE(claim.claimed);
  EXPECT_EQ(claim.points.tip, "获得技能点 x3");
  EXPECT_EQ(claim.sound, 音效::使用按钮);
  EXPECT_EQ(tree.剩余点数, 3);
  EXPECT_EQ(tree.总点数, 3);
  EXPECT_EQ(pool.GetPoint.back(), 2001);
  // The claimed id is in the save without a SaveIfDue call, so claiming writes at once instead of
  // leaving the save due.
  EXPECT_NE(store.GetText(kSaveKey).find("\"GetPoint\":\"0|2001\""), std::string::npos);

  AchievementClaim again = achievements.领取(entry);
  EXPECT_FALSE(again.claimed);
  EXPECT_EQ(again.sound, 音效::使用按钮);
  EXPECT_EQ(tree.总点数, 3);
}

TEST_F(AchievementStoreTest, AnOpenTargetCannotBeClaimed) {
  achievements.读取成就();
  // Entry 1 is 7002 with target 100 and a counter still at 0; the refusal still gives the button
  // sound but leaves points and claimed ids alone.
  AchievementClaim claim = achievements.领取(1);
  EXPECT_FALSE(claim.claimed);
  EXPECT_EQ(claim.sound, 音效::使用按钮);
  EXPECT_EQ(tree.总点数, 0);
  EXPECT_EQ(pool.GetPoint, std::vector<int>{0});
}

TEST_F(AchievementStoreTest, ListSortsClaimableFirstThenOpenThenClaimed) {
  achievements.读取成就();  // entries: 7001, 7002, 8001, 2001
  achievements.存储成就("2*0", 5);
  achievements.存储成就("7*0", 10);
  achievements.刷新();
  // 排列 holds indexes into 成就群: 7001 and 2001 have reached their targets, 7002 and 8001 have not.
  EXPECT_EQ(achievements.排列, (std::vector<std::size_t>{0, 3, 1, 2}));

  achievements.领取(0);
  achievements.刷新();
  EXPECT_EQ(achievements.排列, (std::vector<std::size_t>{3, 1, 2, 0}));

  // 8001 joins 2001 among the claimable: build order within the group, not the previous order.
  achievements.存储成就("8*0", 1);
  achievements.刷新();
  EXPECT_EQ(achievements.排列, (std::vector<std::size_t>{2, 3, 1, 0}));
}

TEST_F(AchievementStoreTest, TreeAndStoreMayGoInEitherOrder) {
  // unique_ptr lets the test choose the order of destruction, which plain locals would fix as the
  // reverse of their declaration.
  auto t = std::make_unique<SkillTree>(context(), FixtureLayout());
  auto a = std::make_unique<AchievementStore>(context(), *t);
  t.reset();
  a.reset();  // the store does not reach the destroyed tree
  auto t2 = std::make_unique<SkillTree>(context(), FixtureLayout());
  auto a2 = std::make_unique<AchievementStore>(context(), *t2);
  a2.reset();
  // With the store gone the tree must no longer call it, yet the purchase still has to count.
  t2->获取点数(3);
  t2->点击加点(0);
  EXPECT_TRUE(t2->点技能().bought);  // the counter goes straight into the pool now
  EXPECT_EQ(*pool.GetOverPool.find("8*0"), 1);
}

}  // namespace
}  // namespace progression
