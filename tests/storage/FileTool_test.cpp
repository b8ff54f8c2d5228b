/*
 * Checks the file helpers against a real temporary folder: XOR coding of bytes, making files and
 * folders, and emptying a folder. The coding test works in memory and needs no folder. The others
 * share a fixture that gives each test its own root, made before the body and removed with its
 * contents afterwards. The tests prepare files there directly, call one helper and look at the
 * disk, or at the captured log, for the result.
 */
#include "storage/FileTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/debug_log.h"
#include "storage/ApplicationConst.h"
#include "support/CleanStateTest.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class FileToolTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and the process id keep two tests, or two runs at once, out of each other's
    // folder. The removal below clears what an aborted run with the same id may have left.
    root_ = fs::temp_directory_path() / ("voyage_filetool_" + std::string(info->name()) + "_" +
                                         std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is closed and its content written by the end of this
    // statement, before the helper under test looks at the file.
    std::ofstream(file, std::ios::binary) << content;
  }

  fs::path root_;
};

TEST(FileToolEncypt, XorsEveryByteAndTwiceRestores) {
  // The last byte equals the key and so becomes zero, while 0x00 becomes the key itself. Neither
  // may be treated as an end or skipped.
  const std::vector<std::uint8_t> original = {0x00, 0x01, 0x7F, 0x80, 0xFF, ApplicationConst::Encry_Key};
  std::vector<std::uint8_t> data = original;
  FileTool::Encypt(data);
  ASSERT_EQ(data.size(), original.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(data[i], original[i] ^ ApplicationConst::Encry_Key);
  }
  FileTool::Encypt(data);
  EXPECT_EQ(data, original);

  std::vector<std::uint8_t> empty;
  FileTool::Encypt(empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(FileToolTest, CreateFileMakesTheFolderAndEmptiesAnExistingFile) {
  const fs::path folder = root_ / "a" / "b";
  FileTool::CreateFile(folder.string(), "save.txt");
  ASSERT_TRUE(fs::is_regular_file(folder / "save.txt"));
  EXPECT_EQ(fs::file_size(folder / "save.txt"), 0u);

  Write(folder / "save.txt", "old content");
  FileTool::CreateFile(folder.string(), "save.txt");
  EXPECT_EQ(fs::file_size(folder / "save.txt"), 0u);
}

TEST_F(FileToolTest, CreateFileThrowsWhenTheFolderIsAFile) {
  Write(root_ / "blocker", "x");
  EXPECT_THROW(FileTool::CreateFile((root_ / "blocker").string(), "f.txt"), fs::filesystem_error);
}

TEST_F(FileToolTest, CreatePathMakesOnlyTheContainingFolder) {
  const fs::path file = root_ / "bundles" / "android" / "data.assetbundle";
  FileTool::CreatePath(file.string());
  EXPECT_TRUE(fs::is_directory(file.parent_path()));
  EXPECT_FALSE(fs::exists(file));
  FileTool::CreatePath(file.string());  // already there: nothing to do
  EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

TEST_F(FileToolTest, DeleteAllFileEmptiesNestedFoldersAndKeepsTheFolder) {
  Write(root_ / "top.txt", "1");
  Write(root_ / "sub" / "inner.txt", "2");
  Write(root_ / "sub" / "deeper" / "deepest" / "leaf.bin", "3");
  fs::create_directories(root_ / "empty");
  FileTool::DeleteAllFile(root_.string());
  EXPECT_TRUE(fs::is_directory(root_));
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(FileToolTest, DeleteAllFileLeavesTheTargetOfALink) {
  const fs::path outside = root_ / "outside";
  Write(outside / "keep.txt", "keep");
  fs::create_directories(root_ / "victim");
  // The link sits inside the folder to empty and its target outside. A deletion that followed the
  // link would take keep.txt with it.
  fs::create_directory_symlink(outside, root_ / "victim" / "link");
  FileTool::DeleteAllFile((root_ / "victim").string());
  EXPECT_TRUE(fs::is_empty(root_ / "victim"));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(FileToolTest, DeleteAllFileOnAMissingFolderSaysSoOnTheConsoleAndDoesNotThrow) {
  const std::string missing = (root_ / "missing").string();
  // The capture has to exist before the call, since the message is logged during it.
  engine::LogCapture console;
  EXPECT_NO_THROW(FileTool::DeleteAllFile(missing));
  EXPECT_TRUE(console.Contains("delete " + missing + " error")) << (console.lines().empty() ? "" : console.lines()[0]);
}

}  // namespace
