// The start-up's data loading: the days-in-a-row counter across day boundaries, and what a broken
// bundle does (a clear error naming file or table, saves untouched).
#include "storage/ReadAssetbundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "progression/data/DataPool.h"
#include "storage/ProgressHooks.h"
#include "support/CleanStateTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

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
  void StartOn(DateTime day) {
    Clock::Set(day);
    ReadAssetbundle::CountDaysInARow();
  }
  std::string Bundle(const std::map<std::string, std::string>& entries) {
    std::string path = (dir / "data.assetbundle").string();
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (auto& [name, text] : entries)
      zip_file_add(z, name.c_str(), zip_source_buffer(z, text.data(), text.size(), 0), ZIP_FL_OVERWRITE);
    zip_close(z);
    return path;
  }
  // Runs the loading routine on a fresh host; returns the error it ended with.
  std::string Load(const std::string& path) {
    Runtime rt;
    auto* reader = ReadAssetbundle::I();
    reader->m_PathURL = path;
    reader->StartRoutine(reader->LoadGameObjectPackedTogether());
    rt.Advance(0.2);
    return reader->loaded ? std::string() : reader->lastError;
  }
  fs::path dir;
};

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
  std::vector<std::pair<std::string, int>> stored;
  ProgressHooks::StoreAchievement = [&](const std::string& k, int v) { stored.push_back({k, v}); };
  StartOn({2026, 12, 20, 9, 0, 0});
  EXPECT_EQ(stored, (std::vector<std::pair<std::string, int>>{{"1*0", 1}}));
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
  EXPECT_EQ(Prefs::GetString("Save"), "player progress");
  EXPECT_FALSE(Prefs::HasKey("timeData"));  // the steps after the failure were skipped
}

#ifdef VOYAGE_BUNDLE_PATH
TEST_F(DataLoadTest, TheShippedBundleLoadsEveryTableAndRestoresProgress) {
  int restores = 0;
  ProgressHooks::ReadSkillTree = [&] { ++restores; };
  ProgressHooks::ReadAchievements = [&] { restores += 10; };
  Clock::Set({2026, 12, 23, 10, 0, 0});
  EXPECT_EQ(Load(VOYAGE_BUNDLE_PATH), "");
  auto& pool = DataPool::Instance();
  EXPECT_FALSE(pool.CVPool.empty());
  EXPECT_GE(pool.EDPool.size(), 60u);
  EXPECT_FALSE(pool.CTPool.empty());
  EXPECT_FALSE(pool.TDPool.empty());
  EXPECT_FALSE(pool.ADPool.empty());
  EXPECT_EQ(pool.ETPool.size(), 3u);
  EXPECT_EQ(pool.GetPoint, std::vector<int>{0});
  EXPECT_EQ(restores, 11);
  EXPECT_EQ(Counter(), 1);
}
#endif

}  // namespace
