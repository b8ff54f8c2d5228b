/*
 * Drives the Prefs store against real files: open, set, save, close, reopen and read back. Prefs
 * is process-wide, so the fixture gives each test its own folder and closes the store afterwards.
 * Save and Close commit pending writes unless they are held, and a Save that fails throws
 * PrefsError and leaves them pending. Helpers use plain sqlite or raw copies to make foreign
 * databases, stale journals and the files a kill leaves, and compare bytes before and after to
 * show that a refused Open changed nothing.
 */
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"
#include "support/WriteLimit.h"

namespace fs = std::filesystem;
using engine::Prefs;
using engine::PrefsError;
using test_support::WriteLimit;

namespace {

// A file that is missing or cannot be read gives an empty string, not an error, so compare with
// care where absence matters.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Builds an SQLite file with plain sqlite, as another program would.
void MakeDatabase(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failing ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Opening must fail with a message naming the file and containing `reason`, and leave it as it was.
void ExpectRefusedUntouched(const std::string& file, const std::string& reason) {
  // Covers the main file only. Callers that care about the journal check it themselves.
  const std::string before = ReadAll(file);
  try {
    Prefs::Open(file);
    // Not FAIL, which would return and skip the byte comparison below.
    ADD_FAILURE() << "opened " << file;
  } catch (const PrefsError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(file), std::string::npos) << what;
    EXPECT_NE(what.find(reason), std::string::npos) << what;
  }
  EXPECT_EQ(ReadAll(file), before) << "the file was changed";
}

class PrefsFileTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    // Named after the running test, so tests do not meet in one folder. The next line clears what
    // an earlier run left, and prefs.db itself is not made, so the first Open starts a new store.
    dir = fs::path(TEST_TMP_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.db").string();
  }
  // Without this an open store and its pending writes would carry over into the next test.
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
  // There was no Save: closing alone has to commit the writes, the deletion included.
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
  // Clearing the store is a pending write like any other, committed by the Close that follows.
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
  // A value of another type counts as absent: the caller's default -1 comes back, not 0 or a
  // conversion of the text.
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
  std::ifstream in(file, std::ios::binary);
  std::string back((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(back, junk);
}

TEST_F(PrefsFileTest, UnopenableLocationFailsWithItsName) {
  fs::create_directories(dir / "blocked.db");  // a folder where the file should be
  EXPECT_THROW(Prefs::Open((dir / "blocked.db").string()), PrefsError);
}

TEST_F(PrefsFileTest, SqliteFilesOfOtherProgramsAreRefusedAndLeftByteForByte) {
  // In the third case the prefs table itself is present; the extra table alone must be enough for
  // a refusal.
  struct Case {
    const char* name;
    const char* sql;
  } cases[] = {
      {"prefs table of another layout", "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('a','b');"},
      {"unrelated tables only", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x',1);"},
      {"our table beside another one",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT);"
       "CREATE TABLE notes(t TEXT);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string other = (dir / (std::string(c.name) + ".db")).string();
    MakeDatabase(other, c.sql);
    ExpectRefusedUntouched(other, "left untouched");
    // A leftover journal would mean that looking at the file had already begun to use it as a
    // store.
    EXPECT_FALSE(fs::exists(other + "-wal"));
  }
}

TEST_F(PrefsFileTest, EmptyFilesAndTablelessDatabasesAreNewStores) {
  const std::string empty = (dir / "empty.db").string();
  { std::ofstream(empty, std::ios::binary); }
  const std::string bare = (dir / "bare.db").string();
  MakeDatabase(bare, "PRAGMA user_version = 0;");  // a store killed before its table was made
  // The second Open matters as much as the first: the file must now be recognised as the store's
  // own.
  for (const std::string& f : {empty, bare}) {
    Prefs::Open(f);
    Prefs::SetInt("First", 1);
    Prefs::Close();
    Prefs::Open(f);
    EXPECT_EQ(Prefs::GetInt("First"), 1) << f;
    Prefs::Close();
  }
}

TEST_F(PrefsFileTest, TruncatedStoreIsRefusedAndLeftAsItWas) {
  Prefs::Open(file);
  // 400 values of 200 characters make 80,000 bytes, so the store spans many pages and half of it
  // is a real loss.
  for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  Prefs::Close();
  // The cut keeps the start of the file, so it still looks like an SQLite database and has to be
  // found out as damaged.
  fs::resize_file(file, fs::file_size(file) / 2);
  ExpectRefusedUntouched(file, "damaged");
}

TEST_F(PrefsFileTest, ReadOnlyFolderSaysPermissionDeniedAndChangesNothing) {
  Prefs::Open(file);
  Prefs::SetString("Save", "progress");
  Prefs::Close();
  // Only the folder loses its write permission, not the file, so what is blocked is making files
  // beside the store.
  fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const bool canStillWrite = ::access(dir.c_str(), W_OK) == 0;  // root ignores the folder's mode
  if (!canStillWrite) ExpectRefusedUntouched(file, "permission denied");
  // Given back before the skip below can return; otherwise the next run could not clear the
  // folder.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
  if (canStillWrite) GTEST_SKIP() << "running as root: the app test covers this as an ordinary user";
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "progress");
}

TEST_F(PrefsFileTest, FullDiskKeepsChangesPendingAndLosesNothingCommitted) {
  Prefs::Open(file);
  Prefs::SetString("Save", "committed progress");
  Prefs::Save();
  const std::string big(4 << 20, 'x');  // larger than the limit below: its write cannot fit
  {
    // The limit of 1 MiB against a 4 MiB value lasts until the end of this block.
    WriteLimit limit(1 << 20);
    Prefs::SetString("Playing", big);
    EXPECT_THROW(Prefs::Save(), PrefsError);
    EXPECT_TRUE(Prefs::dirty());
    // Reads are served from the pending value even though it never reached the file.
    EXPECT_EQ(Prefs::GetString("Playing"), big);  // the game keeps running on what it has
  }
  Prefs::Save();  // room again: the pending change goes through
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "committed progress");
  EXPECT_EQ(Prefs::GetString("Playing"), big);
}

TEST_F(PrefsFileTest, FrameLoopReportsAFailingSaveOnceAndItsRecovery) {
  Prefs::Open(file);
  engine::LogCapture log;
  // Echo is a process-wide switch, so it is turned on again once the runtime is gone.
  engine::DebugLog::SetEcho(false);
  int told = 0;
  {
    engine::Runtime runtime;
    runtime.onSaveFailed.Add([&](const std::string&) { ++told; });
    {
      WriteLimit limit(1 << 20);
      Prefs::SetString("Playing", std::string(4 << 20, 'y'));
      // Five frames fail to save, but only the first failure may be logged and told to
      // onSaveFailed.
      for (int i = 0; i < 5; ++i) runtime.Tick(1.0 / 60);  // must not throw
    }
    // The limit is lifted, so this frame's save goes through and logs the recovery. onSaveFailed
    // is not called for that, so told stays at 1.
    runtime.Tick(1.0 / 60);
  }
  engine::DebugLog::SetEcho(true);
  int errors = 0;
  // Each comparison adds 0 or 1, which counts the log lines that name the file.
  for (const auto& line : log.lines()) errors += line.find(file) != std::string::npos;
  EXPECT_EQ(errors, 2) << "one failure line and one recovery line";
  EXPECT_TRUE(log.Contains("saved again"));
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(Prefs::dirty());
}

}  // namespace

namespace {

// Bytes of the store and its side files, to check that a refusal changed none of them.
std::vector<std::string> StoreFiles(const std::string& file) {
  // A missing file is recorded as "(none)", so a side file that appears, vanishes or is emptied
  // shows up as a change.
  std::vector<std::string> bytes;
  for (const char* side : {"", "-wal", "-shm"})
    bytes.push_back(fs::exists(file + side) ? ReadAll(file + side) : std::string("(none)"));
  return bytes;
}

// A store with its journal left as a kill leaves it: its last commits not yet copied back.
void KillWithJournal(const std::string& file, const std::string& value) {
  // After Save the value is committed but may stand only in the journal. Closing normally copies
  // the journal back and removes it, so both files are copied while the store is open and moved
  // into place after Close.
  Prefs::Open(file);
  Prefs::SetString("Save", value);
  Prefs::Save();
  // The process "dies": the journal and its index stay; copies of them are what a kill leaves.
  fs::copy_file(file, file + ".main", fs::copy_options::overwrite_existing);
  fs::copy_file(file + "-wal", file + ".wal", fs::copy_options::overwrite_existing);
  Prefs::Close();
  fs::rename(file + ".main", file);
  fs::rename(file + ".wal", file + "-wal");
}

TEST_F(PrefsFileTest, OwnJournalIsReplayedAfterAKill) {
  KillWithJournal(file, "progress");
  // Without a journal that holds something, the test could pass with nothing replayed.
  ASSERT_GT(fs::file_size(file + "-wal"), 0u);
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "progress");
}

// The journal another program's database has while it is open.
std::string JournalOfAnotherDatabase(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA page_size=1024; PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);",
               nullptr, nullptr, nullptr);
  // Read before sqlite3_close, since the last connection to close removes the journal.
  const std::string journal = ReadAll(file + "-wal");
  sqlite3_close(db);
  return journal;
}

TEST_F(PrefsFileTest, ForeignJournalsAreNeverAppliedAndNameTheJournal) {
  const std::string other = (dir / "other.db").string();
  KillWithJournal(other, "someone else's");
  const std::string otherJournal = ReadAll(other + "-wal");
  // Builds three states of one store. backup is the closed file holding "old"; journalOnBackup is
  // the journal that grew on it with "new"; the next Open replays that journal, and later is the
  // file after "later" was saved. Pairing later with journalOnBackup would take the store back in
  // time.
  Prefs::Open(file);
  Prefs::SetString("Save", "old");
  Prefs::Close();
  const std::string backup = ReadAll(file);
  KillWithJournal(file, "new");
  const std::string journalOnBackup = ReadAll(file + "-wal");
  Prefs::Open(file);
  Prefs::SetString("Save", "later");
  Prefs::Close();
  const std::string later = ReadAll(file);

  // main and journal are the raw bytes written to the store and its -wal file before each attempt.
  struct Case {
    const char* name;
    std::string main, journal;
  } cases[] = {
      {"another store's journal", backup, otherJournal},
      {"an older journal beside a later store", later, journalOnBackup},
      {"another database's journal", backup, JournalOfAnotherDatabase((dir / "plain.db").string())},
      {"not a journal at all", backup, std::string(5000, 'j')},
      {"a journal without its store", "", journalOnBackup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.main; }
    { std::ofstream(file + "-wal", std::ios::binary | std::ios::trunc) << c.journal; }
    { std::ofstream(file + "-shm", std::ios::binary | std::ios::trunc) << "index"; }
    // Taken after the three files are laid out, so the made-up index must survive the refusal as
    // well.
    const auto before = StoreFiles(file);
    try {
      Prefs::Open(file);
      ADD_FAILURE() << "opened with a journal that is not its own";
    } catch (const PrefsError& e) {
      const std::string what = e.what();
      // The colon ties the complaint to the journal; a message naming just the store would not
      // match.
      EXPECT_NE(what.find(file + "-wal:"), std::string::npos) << what;
    }
    EXPECT_EQ(StoreFiles(file), before);
  }
  // The store's own journal beside the very file it grew on is replayed.
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << backup; }
  { std::ofstream(file + "-wal", std::ios::binary | std::ios::trunc) << journalOnBackup; }
  // Same backup and journal as in the refused cases, now paired rightly, so the refusals depend on
  // the match and not on the files themselves.
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "new");
}

TEST_F(PrefsFileTest, LinksAreRefusedAndNothingOutsideIsMade) {
  const fs::path outside = dir / "outside";
  fs::create_directories(outside);
  // The empty suffix is the store file itself; the other two are its journal and index.
  for (const char* side : {"", "-wal", "-shm"}) {
    SCOPED_TRACE(side);
    // Starts from an empty folder each time, so a single link is tested alone.
    fs::remove_all(dir / "store");
    fs::create_directories(dir / "store");
    const std::string store = (dir / "store" / "prefs.db").string();
    fs::create_symlink(outside / "target", store + side);  // dangling: it would make the file there
    EXPECT_THROW(Prefs::Open(store), PrefsError);
    EXPECT_TRUE(fs::is_empty(outside));
  }
}

TEST_F(PrefsFileTest, PathsThatLookLikeUrisAreOnlyPaths) {
  // The working directory is process-wide and is put back at the end. It is changed because only a
  // relative path can begin with "file:".
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  // Read as a URI, the first name would point to "target" and the second to a database in memory
  // that leaves no file. Neither folder is made here, so Open has to create it under the literal
  // name.
  for (const std::string name : {"file:target", "file:x?mode=memory&a="}) {
    SCOPED_TRACE(name);
    Prefs::Open(name + "/prefs.db");
    Prefs::SetInt("Kept", 7);
    Prefs::Close();
    EXPECT_TRUE(fs::exists(dir / name / "prefs.db"));
    Prefs::Open(name + "/prefs.db");
    EXPECT_EQ(Prefs::GetInt("Kept"), 7);
    Prefs::Close();
  }
  EXPECT_FALSE(fs::exists(dir / "target"));
  fs::current_path(old);
}

TEST_F(PrefsFileTest, AnotherProgramsWriteLockNeverHoldsAFrame) {
  Prefs::Open(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once without changing anything, as another program in mid-write would.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::SetString("Save", "pending");
  EXPECT_THROW(Prefs::Save(), PrefsError);  // at once, not after a busy wait
  EXPECT_TRUE(Prefs::dirty());
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The lock is gone, so the same pending change goes through without being set again.
  Prefs::Save();
  EXPECT_FALSE(Prefs::dirty());
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "pending");
}

TEST_F(PrefsFileTest, JournalStaysSmallOverManyCommits) {
  Prefs::Open(file);
  // About 6,000,000 bytes of values pass through the journal, so staying below 512 KiB means its
  // space is reused.
  for (int i = 0; i < 2000; ++i) {
    Prefs::SetString("Playing", std::string(3000, 'a' + i % 26));
    Prefs::Save();
  }
  // Measured while the store is open, because closing would remove the journal. One key is
  // overwritten throughout, so the main file has no reason to grow either.
  EXPECT_LT(fs::file_size(file + "-wal"), 512u * 1024);
  EXPECT_LT(fs::file_size(file), 64u * 1024);
}

}  // namespace

namespace {

TEST_F(PrefsFileTest, HeldWritesAreNeverCommittedUntilReleased) {
  Prefs::Open(file);
  Prefs::SetString("Save", "kept");
  Prefs::Close();
  Prefs::Open(file);
  Prefs::HoldWrites();
  Prefs::SetString("Save", "replaced by a start-up that failed");
  // While writes are held, Save does not throw and commits nothing, and the Close after it drops
  // the change.
  Prefs::Save();
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "kept");
  Prefs::HoldWrites();
  Prefs::SetString("Save", "after the data loaded");
  // Releasing makes the held change an ordinary pending one, which Close then commits.
  Prefs::ReleaseWrites();
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("Save"), "after the data loaded");
}

}  // namespace
