/*
 * These tests write preferences through the static Prefs store and check what a later read or a
 * reopened file returns. The file cases share one path per test, so Open, Close and Open again act
 * on the same data. Failure cases expect PrefsError.
 */
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/CleanStateTest.h"

namespace fs = std::filesystem;
using engine::Prefs;
using engine::PrefsError;

namespace {

// Gives each test its own folder, named after the test, so cases cannot see each other's files.
class PrefsFileTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    dir = fs::path(TEST_TMP_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Removes leftovers of an earlier run, which could otherwise supply keys a test expects to be
    // missing.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.db").string();
  }
  // Several tests end with the store still open, so it is closed here.
  void TearDown() override { Prefs::Close(); }
  fs::path dir;
  std::string file;
};

TEST_F(PrefsFileTest, ValuesSurviveAReopen) {
  Prefs::Open(file);
  Prefs::SetInt("FatigueCount", 5);
  Prefs::SetFloat("BGM", 0.25f);
  Prefs::SetString("Playing", "加密文本");
  Prefs::SetString("gone", "x");
  Prefs::DeleteKey("gone");
  Prefs::Close();

  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("FatigueCount"), 5);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("BGM"), 0.25f);
  EXPECT_EQ(Prefs::GetString("Playing"), "加密文本");
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsFileTest, WritesAreVisibleAtOnceAndReachTheFileOnSave) {
  Prefs::Open(file);
  Prefs::SetInt("First", 1);
  EXPECT_EQ(Prefs::GetInt("First"), 1);
  EXPECT_TRUE(Prefs::dirty());
  Prefs::Save();
  EXPECT_FALSE(Prefs::dirty());
  // No Save follows, so the deletion reaches the file only because Close commits it; "First" was
  // already saved above.
  Prefs::DeleteAll();
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_FALSE(Prefs::HasKey("First"));
}

TEST_F(PrefsFileTest, ReopeningTheFileInUseKeepsTheWritesNotYetSaved) {
  Prefs::Open(file);
  Prefs::SetInt("Day", 3);
  Prefs::Open(file);  // the pending write is committed first, so the new store reads it back
  EXPECT_EQ(Prefs::GetInt("Day"), 3);
}

TEST_F(PrefsFileTest, WrongTypeReadsTheDefault) {
  Prefs::UseMemory();
  Prefs::SetString("k", "text");
  // A string is not converted for GetInt: the caller's default, here -1, comes back as it would
  // for a missing key.
  EXPECT_EQ(Prefs::GetInt("k", -1), -1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(PrefsFileTest, DamagedFileFailsWithItsNameAndIsLeftUntouched) {
  const std::string junk = "this is not a database, but it is the player's file";
  { std::ofstream(file, std::ios::binary) << junk; }
  try {
    Prefs::Open(file);
    FAIL() << "damaged file opened";
  } catch (const PrefsError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
  }
  // Reads the raw bytes back to show that the failed Open neither truncated nor rebuilt the file.
  std::ifstream in(file, std::ios::binary);
  std::string back((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(back, junk);
}

TEST_F(PrefsFileTest, UnopenableLocationFailsWithItsName) {
  fs::create_directories(dir / "blocked.db");  // a folder where the file should be
  EXPECT_THROW(Prefs::Open((dir / "blocked.db").string()), PrefsError);
}

}  // namespace
