/*
 * Checks what RunLog leaves on disk when a write finds no room and when a log's name is already a
 * symbolic link. While a RunLog is alive, lines sent to the engine's debug log reach voyage.log in
 * its directory. Each test works in an emptied directory named after itself.
 */
#include "app/RunLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"
#include "support/WriteLimit.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class RunLogTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    dir = fs::path(TEST_TMP_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  fs::path dir;
};

TEST_F(RunLogTest, ALineThatFindsNoRoomIsLostAloneAndTheLogGoesOn) {
  RunLog log(dir.string(), false);
  engine::DebugLog::Info("before the disk filled");
  {
    // The limit is the file's present size, 23 bytes with the first line and its newline, so not
    // one byte more fits until this scope ends.
    test_support::WriteLimit full(fs::file_size(dir / "voyage.log"));
    engine::DebugLog::Info("while it was full");
  }
  engine::DebugLog::Info("after there was room again");
  EXPECT_EQ(ReadAll(dir / "voyage.log"), "before the disk filled\nafter there was room again\n");
}

TEST_F(RunLogTest, ALogThatIsALinkIsNeverFollowed) {
  fs::create_directories(dir / "outside");
  // The link's target does not exist, so writing through the link would create it and "outside"
  // would no longer be empty.
  fs::create_symlink(dir / "outside" / "log", dir / "voyage.1.log");
  {
    RunLog log(dir.string(), false);
    engine::DebugLog::Info("a line");
  }
  EXPECT_TRUE(fs::is_empty(dir / "outside"));
  EXPECT_TRUE(fs::is_symlink(dir / "voyage.1.log"));
}

}  // namespace
