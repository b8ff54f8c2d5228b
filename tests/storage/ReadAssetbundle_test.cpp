// The start-up's data loading: the days-in-a-row counter across day boundaries, and what a broken
// bundle does (a clear error naming file or table, saves untouched).
#include "storage/bundles/ReadAssetbundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "progression/achievements/Progression.h"
#include "progression/data/DataPool.h"
#include "storage/AesCipher.h"
#include "support/CleanStateTest.h"
#include "support/ZipWriter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What the game session is to the loading, over a progression of models (or none: a recorder).
class SessionStandIn final : public IProgressionRestore {
 public:
  explicit SessionStandIn(progression::Progression* models = nullptr) : models(models) {}
  std::string CheckTables(const DataPool&) const override { return problem; }
  void RestoreProgression() override {
    ++restores;
    if (models) models->Restore();
  }
  void StoreCounter(std::string_view key, int value) override {
    stored.push_back({std::string(key), value});
    if (models) models->achievements.存储成就(key, value);
  }
  progression::Progression* models;
  std::string problem;
  int restores = 0;
  std::vector<std::pair<std::string, int>> stored;
};

class DataLoadTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    DebugLog::SetEcho(false);
    dir = fs::path(TEST_TMP_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  static int StampOf(DateTime d) {
    d.hour = d.minute = d.second = 0;
    return ReadAssetbundle::DateTimeToStamp(d);
  }
  int Counter() {
    const int* v = DataPool::Instance().GetOverPool.find("1*0");
    return v ? *v : -1;
  }
  // Rows of the achievements table loaded: one list entry each.
  static std::size_t AchievementRows() {
    std::size_t rows = 0;
    for (const auto& [type, kinds] : DataPool::Instance().ADPool) {
      for (const auto& [kind, entries] : kinds) rows += entries.size();
    }
    return rows;
  }
  void StartOn(DateTime day) {
    Clock::Set(day);
    ReadAssetbundle::CountDaysInARow(nullptr);
  }
  std::string Bundle(const std::map<std::string, std::string>& entries) {
    std::string path = (dir / "data.assetbundle").string();
    std::vector<test_support::ZipEntry> zipped;
    for (auto& [name, text] : entries) zipped.push_back({name, text});
    test_support::WriteZip(path, zipped);
    return path;
  }
  // Runs the loading routine on a fresh host for `session`; returns the error it ended with.
  std::string Load(const std::string& path, IProgressionRestore* session = nullptr) {
    Runtime rt;
    auto* reader = ReadAssetbundle::I();
    reader->m_PathURL = path;
    reader->progression = session;
    reader->StartRoutine(reader->LoadGameObjectPackedTogether());
    rt.Advance(0.2);
    return reader->loaded ? std::string() : reader->lastError;
  }
  fs::path dir;
};

// Callers keep references to the pools: the reset empties the one instance instead of replacing it.
TEST_F(DataLoadTest, TheProcessResetEmptiesTheLoadedTablesInPlace) {
  DataPool& pool = DataPool::Instance();
  pool.GetOverPool["7*0"] = 3;
  pool.GetPoint.push_back(12);
  engine::Globals::ResetAll();
  EXPECT_EQ(&DataPool::Instance(), &pool);
  EXPECT_EQ(pool.GetOverPool.find("7*0"), nullptr);
  EXPECT_TRUE(pool.GetPoint.empty());
}

TEST_F(DataLoadTest, DaysInARowAcrossDayBoundaries) {
  StartOn({2026, 12, 20, 9, 30, 0});  // first start ever: no "timeData"
  EXPECT_EQ(Counter(), 1);
  StartOn({2026, 12, 20, 23, 59, 0});  // same day again
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(Prefs::GetInt("timeData"), StampOf({2026, 12, 20}));
  StartOn({2026, 12, 21, 0, 1, 0});  // next day, just after midnight
  EXPECT_EQ(Counter(), 2);
  StartOn({2026, 12, 22, 12, 0, 0});
  EXPECT_EQ(Counter(), 3);
  StartOn({2026, 12, 24, 8, 0, 0});  // a day skipped
  EXPECT_EQ(Counter(), 1);
  StartOn({2026, 12, 23, 8, 0, 0});  // clock moved back a day
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(Prefs::GetInt("timeData"), StampOf({2026, 12, 23}));
  StartOn({2027, 1, 1, 8, 0, 0});  // across a year, after a gap
  EXPECT_EQ(Counter(), 1);
}

TEST_F(DataLoadTest, CounterGoesThroughTheAchievementStore) {
  SessionStandIn session;
  Clock::Set({2026, 12, 20, 9, 0, 0});
  ReadAssetbundle::CountDaysInARow(&session);
  EXPECT_EQ(session.stored, (std::vector<std::pair<std::string, int>>{{"1*0", 1}}));
}

TEST_F(DataLoadTest, BrokenBundlesEndTheLoadNamingTheFileOrTable) {
  Prefs::SetString("Save", "player progress");
  {
    std::string missing = (dir / "nothing.assetbundle").string();
    std::string error = Load(missing);
    EXPECT_NE(error.find(missing), std::string::npos) << error;
  }
  {
    std::string junk = (dir / "junk.assetbundle").string();
    std::ofstream(junk) << "this is not a zip archive";
    std::string error = Load(junk);
    EXPECT_NE(error.find(junk), std::string::npos) << error;
  }
  {
    std::string error = Load(Bundle({{"Achieve_Data", R"({"JSON数据":[]})"}}));
    EXPECT_NE(error.find("Character_Trait"), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
  }
  {
    std::string error = Load(Bundle({{"Achieve_Data", "{ not json"}}));
    EXPECT_NE(error.find("Achieve_Data"), std::string::npos) << error;
  }
  {  // every table parses, but the game's own check finds something a voyage needs missing
    std::map<std::string, std::string> tables;
    for (const DataTable& table : kDataTables) tables[table.assetName] = R"({"JSON数据":[]})";
    SessionStandIn session;
    session.problem = "Constants_Values has no \"Gamble_Cost\"";
    std::string error = Load(Bundle(tables), &session);
    EXPECT_NE(error.find("Gamble_Cost"), std::string::npos) << error;
    EXPECT_EQ(session.restores, 0);  // refused before the progression is restored
  }
  EXPECT_EQ(Prefs::GetString("Save"), "player progress");
  EXPECT_FALSE(Prefs::HasKey("timeData"));  // the steps after the failure were skipped
}

#ifdef VOYAGE_BUNDLE_PATH
TEST_F(DataLoadTest, TheShippedBundleLoadsEveryTableAndRestoresProgress) {
  SessionStandIn session;
  Clock::Set({2026, 12, 23, 10, 0, 0});
  EXPECT_EQ(Load(VOYAGE_BUNDLE_PATH, &session), "");
  auto& pool = DataPool::Instance();
  EXPECT_FALSE(pool.CVPool.empty());
  EXPECT_GE(pool.EDPool.size(), 60u);
  EXPECT_FALSE(pool.CTPool.empty());
  EXPECT_FALSE(pool.TDPool.empty());
  EXPECT_FALSE(pool.ADPool.empty());
  EXPECT_EQ(pool.ETPool.size(), 3u);
  EXPECT_EQ(pool.GetPoint, std::vector<int>{0});
  EXPECT_EQ(session.restores, 1);
  EXPECT_EQ(session.stored, (std::vector<std::pair<std::string, int>>{{"1*0", 1}}));
}

// The skill tree and the achievements, handed to the loading as the game session hands them, come
// back as they were on the next start.
TEST_F(DataLoadTest, ConnectedProgressionComesBackOnTheNextStart) {
  MemorySaveStore store;
  PlainTextCipher cipher;
  FixedClock clock;
  NullWarningLog log;
  const progression::ProgressionContext context{DataPool::Instance(), store, cipher, clock, log};
  {
    progression::Progression models(context);
    auto& [tree, achievements] = models;
    SessionStandIn session(&models);
    Clock::Set({2026, 12, 23, 10, 0, 0});
    ASSERT_EQ(Load(VOYAGE_BUNDLE_PATH, &session), "");
    EXPECT_EQ(achievements.读取成就("1*0"), 1);
    EXPECT_EQ(achievements.成就群.size(), AchievementRows());
    tree.获取点数(12);
    tree.点击加点(0);
    ASSERT_TRUE(tree.点技能().bought);
    EXPECT_EQ(achievements.TakeAnnouncements(), std::vector<std::string>{"学以致用"});
  }
  DataPool::Instance() = DataPool{};
  progression::Progression models(context);
  auto& [tree, achievements] = models;
  SessionStandIn session(&models);
  Clock::Set({2026, 12, 24, 9, 0, 0});
  ASSERT_EQ(Load(VOYAGE_BUNDLE_PATH, &session), "");
  EXPECT_EQ(tree.总点数, 12);
  EXPECT_EQ(tree.剩余点数, 9);
  EXPECT_EQ(tree.所有按钮[0].当前等级, 1);
  EXPECT_FLOAT_EQ(tree.额外健康卡概率, 3);
  EXPECT_EQ(achievements.读取成就("8*0"), 1);
  EXPECT_EQ(achievements.读取成就("1*0"), 2);  // the next day, counted on the restored value
  EXPECT_EQ(achievements.TakeAnnouncements(), std::vector<std::string>{"常来看看"});
  EXPECT_EQ(DataPool::Instance().GetPoint, std::vector<int>{0});
}
// A save written under another cipher key (a changed build setting) is kept, and the game goes
// on from the defaults under the new key.
TEST_F(DataLoadTest, ASaveOfAnotherCipherKeyIsKeptAndTheGameGoesOn) {
  MemorySaveStore store;
  AesCipher first("FirstKey", "FirstIV");
  AesCipher cipher("OtherKey", "OtherIV");
  FixedClock clock{1'766'620'800};
  MemoryWarningLog log;
  Clock::Set({2026, 12, 23, 10, 0, 0});
  {
    const progression::ProgressionContext before{DataPool::Instance(), store, first, clock, log};
    progression::Progression models(before);
    SessionStandIn session(&models);
    ASSERT_EQ(Load(VOYAGE_BUNDLE_PATH, &session), "");
    models.skills.获取点数(12);
  }
  const std::string oldSave = store.GetText("Save");
  DataPool::Instance() = DataPool{};
  const progression::ProgressionContext context{DataPool::Instance(), store, cipher, clock, log};
  progression::Progression models(context);
  auto& [tree, achievements] = models;
  SessionStandIn session(&models);
  ASSERT_EQ(Load(VOYAGE_BUNDLE_PATH, &session), "");
  EXPECT_EQ(store.GetText("Save.unreadable.1766620800"), oldSave);
  EXPECT_EQ(tree.总点数, 0);
  EXPECT_FALSE(log.lines.empty());
  EXPECT_EQ(achievements.成就群.size(), AchievementRows());
  ASSERT_TRUE(cipher.Decrypt(store.GetText("Save")).has_value());  // the new save reads under the new key
}
#endif

}  // namespace
