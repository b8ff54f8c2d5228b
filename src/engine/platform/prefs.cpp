#include "engine/platform/prefs.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <variant>
#include <vector>

#include "engine/core/globals.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/out_of_memory.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::string path;  // empty: memory only
  sqlite3* db = nullptr;
  std::map<std::string, Value> values;
  std::set<std::string> changed;
  bool cleared = false;
  // The header stamps every commit writes (see the journal notes below), and the journal's length.
  std::uint32_t base = 0, stamp = 0;
  int journalPages = 0;
  bool held = false;  // HoldWrites
  // Prepared once per store and reused by every commit.
  sqlite3_stmt *begin = nullptr, *commit = nullptr, *rollback = nullptr, *put = nullptr, *del = nullptr,
               *clear = nullptr;

  ~Store() {
    // Before the close, which refuses while statements live.
    for (sqlite3_stmt* st : {begin, commit, rollback, put, del, clear}) sqlite3_finalize(st);
    if (db) sqlite3_close(db);
  }
};

std::unique_ptr<Store> g_store;

Store& S() {
  if (!g_store) g_store = std::make_unique<Store>();  // nothing opened yet: behave as memory
  return *g_store;
}

[[noreturn]] void Fail(const std::string& path, const std::string& what, sqlite3* db) {
  // No memory, SQLite's own or the system's (mapping the journal's index), is not the file's fault.
  if (db && (sqlite3_errcode(db) == SQLITE_NOMEM || sqlite3_system_errno(db) == ENOMEM)) OutOfMemory();
  std::string msg = "prefs file " + path + ": " + what;
  if (db) {
    // SQLite's words, then the system's ("disk I/O error: No space left on device").
    msg += " (" + std::string(sqlite3_errmsg(db));
    if (const int err = sqlite3_system_errno(db)) msg += ": " + std::string(std::strerror(err));
    msg += ")";
  }
  throw PrefsError(msg);
}

void Exec(sqlite3* db, const std::string& path, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(path, "cannot be used", db);
}

void Load(Store& s) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.db, "SELECT key, kind, ivalue, fvalue, svalue FROM prefs", -1, &st, nullptr) != SQLITE_OK)
    Fail(s.path, "cannot be read, the file is damaged or not a prefs store", s.db);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (!k) continue;  // a row without a key cannot be asked for
    std::string key = reinterpret_cast<const char*>(k);
    int kind = sqlite3_column_int(st, 1);
    if (kind == 0)
      s.values[key] = sqlite3_column_int(st, 2);
    else if (kind == 1)
      s.values[key] = static_cast<float>(sqlite3_column_double(st, 3));
    else {
      const unsigned char* t = sqlite3_column_text(st, 4);
      s.values[key] = std::string(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, 4));
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) Fail(s.path, "cannot be read, the file is damaged", s.db);
}

std::uint64_t g_commits = 0;

// Runs a statement that returns no rows and makes it ready for the next run.
bool Run(sqlite3_stmt* st) {
  const bool done = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);  // texts are bound without a copy: drop them with the step
  return done;
}

bool Write(Store& s, const std::string& key) {
  auto it = s.values.find(key);
  sqlite3_stmt* st = it == s.values.end() ? s.del : s.put;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (it != s.values.end()) {
    const Value& v = it->second;
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(st, 3, *i);
    if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 4, *f);
    if (auto* t = std::get_if<std::string>(&v))
      sqlite3_bind_text(st, 5, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
  }
  return Run(st);  // unbound columns are NULL
}


// Columns of our one table, in order.
constexpr const char* kColumns[] = {"key", "kind", "ivalue", "fvalue", "svalue"};

// sqlite3_open_v2, where no memory for the connection is the program's failure, not the file's.
int OpenDb(const char* file, sqlite3** db, int flags) {
  const int rc = sqlite3_open_v2(file, db, flags, nullptr);
  if (rc == SQLITE_NOMEM) OutOfMemory();
  return rc;
}

bool Writable(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

// Plain paths only: a name such as "file:x?mode=memory" is never read as an SQLite URI (an
// absolute path cannot start with "file:"), and no file is opened through a symbolic link.
constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;

std::string Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.string();
}

bool IsLink(const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec));
}

std::uint64_t FileSize(const std::string& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

// Why a look at the file failed, in the player's terms.
std::string Unreadable(sqlite3* db) {
  const int code = sqlite3_errcode(db);
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return "is damaged or not a prefs store; it was left untouched";
  return "cannot be read; it was left untouched";
}

// Every row of a query, as texts.
std::vector<std::vector<std::string>> Query(sqlite3* db, const std::string& path, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::vector<std::vector<std::string>> rows;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
    Fail(path, Unreadable(db), db);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const unsigned char* t = sqlite3_column_text(st, c);
      row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) Fail(path, Unreadable(db), db);
  return rows;
}

// ---- the journal beside the store --------------------------------------------------------------
//
// Every commit stamps the store's header: user_version holds the stamp of the journal being
// written, application_id the stamp the main file carried when that journal began. Both change
// only when the journal starts over after a checkpoint. A journal can then be told to belong to
// the main file beside it: the main file's own stamp is the journal's base (the journal grew on
// top of it) or the journal's stamp (a checkpoint had begun copying it back). Another store's
// journal, or an older one beside a restored copy, carries other stamps and is never applied.

constexpr std::uint64_t kMaxJournalBytes = 64u << 20;
constexpr std::uint64_t kMaxStoreBytes = 256u << 20;
constexpr int kJournalPagesBeforeCheckpoint = 64;  // 256 KiB at the usual page size
constexpr int kJournalLimitBytes = 512 << 10;

std::uint32_t Big32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::string ReadBytes(const std::string& file, std::uint64_t limit) {
  std::string bytes;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(FileSize(file), limit)));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  return bytes;
}

// The journal's running checksum over `n` bytes (a multiple of 8), in the byte order its magic names.
void JournalChecksum(const unsigned char* p, std::size_t n, bool bigEndian, std::uint32_t& s0, std::uint32_t& s1) {
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    auto word = [&](std::size_t at) {
      const std::uint32_t b = Big32(p + at);
      return bigEndian ? b : __builtin_bswap32(b);
    };
    s0 += word(i) + s1;
    s1 += word(i + 4) + s0;
  }
}

struct JournalStamps {
  bool applies = false;       // some committed change would be replayed
  bool hasHeaderPage = false;  // the committed part rewrites the header page
  std::uint32_t base = 0, stamp = 0;
  std::uint32_t pageSize = 0;
};

// What SQLite would replay from a write-ahead journal: the frames up to the last commit whose salts
// and checksums hold. Empty when the file is not a journal at all (`valid` false).
std::optional<JournalStamps> ReadJournal(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  JournalStamps out;
  if (bytes.size() < 32) return std::nullopt;
  const std::uint32_t magic = Big32(p);
  if ((magic & 0xFFFFFFFEu) != 0x377F0682u || Big32(p + 4) != 3007000u) return std::nullopt;
  const bool bigEndian = magic & 1;
  std::uint32_t pageSize = Big32(p + 8);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return std::nullopt;
  std::uint32_t s0 = 0, s1 = 0;
  JournalChecksum(p, 24, bigEndian, s0, s1);
  if (s0 != Big32(p + 24) || s1 != Big32(p + 28)) return std::nullopt;
  out.pageSize = pageSize;
  const std::size_t frame = 24 + std::size_t(pageSize);
  std::optional<std::size_t> headerPage, committedHeaderPage;
  for (std::size_t at = 32; at + frame <= bytes.size(); at += frame) {
    const unsigned char* f = p + at;
    if (Big32(f + 8) != Big32(p + 16) || Big32(f + 12) != Big32(p + 20)) break;  // salts of an older run
    JournalChecksum(f, 8, bigEndian, s0, s1);
    JournalChecksum(f + 24, pageSize, bigEndian, s0, s1);
    if (s0 != Big32(f + 16) || s1 != Big32(f + 20)) break;
    if (Big32(f) == 1) headerPage = at + 24;
    if (Big32(f + 4) != 0) {  // a commit: everything so far would be replayed
      out.applies = true;
      committedHeaderPage = headerPage;
    }
  }
  if (committedHeaderPage) {
    out.hasHeaderPage = true;
    out.stamp = Big32(p + *committedHeaderPage + 60);
    out.base = Big32(p + *committedHeaderPage + 68);
  }
  return out;
}

// Refuses a journal that is not the store's own, before SQLite could replay it. Nothing is written.
// True when the journal holds commits to replay.
bool CheckJournal(const std::string& path, const std::string& mainBytes) {
  const std::string journal = path + "-wal";
  const std::uint64_t size = FileSize(journal);
  if (size == 0) return false;
  const std::string kept = "; nothing was applied and " + path + " and its journal were left untouched";
  if (size > kMaxJournalBytes) Fail(journal, "is far too large to be this store's journal" + kept, nullptr);
  const std::optional<JournalStamps> j = ReadJournal(ReadBytes(journal, kMaxJournalBytes));
  if (!j) Fail(journal, "is not an SQLite write-ahead journal" + kept, nullptr);
  if (!j->applies) return false;  // nothing in it would be replayed
  if (mainBytes.size() < 100) Fail(journal, "is a journal without its store" + kept, nullptr);
  const auto* h = reinterpret_cast<const unsigned char*>(mainBytes.data());
  std::uint32_t mainPageSize = (std::uint32_t(h[16]) << 8) | h[17];
  if (mainPageSize == 1) mainPageSize = 65536;
  if (mainPageSize != j->pageSize) Fail(journal, "belongs to another database (its pages differ in size)" + kept, nullptr);
  const std::uint32_t mainStamp = Big32(h + 60);
  if (mainStamp == 0) return true;  // a store from before the stamps: nothing to tell them apart by
  if (!j->hasHeaderPage || (j->base != mainStamp && j->stamp != mainStamp))
    Fail(journal, "is not the journal of this store (another store's, or older than the store beside it)" + kept,
         nullptr);
  return true;
}

// A stamp for a journal that begins: never 0, which marks a store from before the stamps.
std::uint32_t NewStamp() {
  std::random_device device;
  std::uint32_t stamp = 0;
  while (stamp == 0) stamp = device() & 0x7FFFFFFFu;
  return stamp;
}

// ---- looking before touching ---------------------------------------------------------------------

// A private folder beside the store for a copy to look at; gone when the object goes.
class Scratch {
 public:
  Scratch() = default;
  explicit Scratch(const std::string& path) {
    std::string pattern = path + ".look-XXXXXX";
    if (::mkdtemp(pattern.data())) _folder = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    if (!_folder.empty()) std::filesystem::remove_all(_folder, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& folder() const { return _folder; }

 private:
  std::string _folder;
};

// Folders a killed look left behind.
void RemoveLeftoverScratch(const std::string& path) {
  const std::filesystem::path p(path);
  const std::string prefix = p.filename().string() + ".look-";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(p.parent_path(), ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && !entry.is_symlink(ec))
      std::filesystem::remove_all(entry.path(), ec);
  }
}

bool WriteBytes(const std::string& file, const std::string& bytes) {
  FILE* f = std::fopen(file.c_str(), "wbx");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// The store as it would read, for a look that writes nothing beside it: with a journal to replay,
// a copy of both in a private folder (SQLite replays the copy); else, or when there is no room for
// a copy, the main file alone in memory. `replayed` tells whether the journal was applied.
sqlite3* OpenForLook(const std::string& path, const std::string& mainBytes, bool journalApplies,
                     const Scratch& scratch, bool& replayed) {
  sqlite3* db = nullptr;
  replayed = false;
  if (journalApplies && !scratch.folder().empty()) {
    const std::string copy = scratch.folder() + "/prefs.db";
    if (WriteBytes(copy, mainBytes) && WriteBytes(copy + "-wal", ReadBytes(path + "-wal", kMaxJournalBytes))) {
      replayed = true;
      if (OpenDb(copy.c_str(), &db, SQLITE_OPEN_READWRITE | kOpenFlags) == SQLITE_OK) return db;
      Fail(path, "cannot be opened; it was left untouched", db);
    }
  }
  if (OpenDb(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY) != SQLITE_OK)
    Fail(path, "cannot be looked at; it was left untouched", db);
  auto* image = static_cast<unsigned char*>(sqlite3_malloc64(mainBytes.size()));
  if (!image) OutOfMemory();
  std::memcpy(image, mainBytes.data(), mainBytes.size());
  // Read in memory as a plain database file: memory has no journal.
  if (mainBytes.size() >= 20 && image[18] == 2 && image[19] == 2) image[18] = image[19] = 1;
  if (sqlite3_deserialize(db, "main", image, static_cast<sqlite3_int64>(mainBytes.size()),
                          static_cast<sqlite3_int64>(mainBytes.size()), SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK)
    Fail(path, "cannot be looked at; it was left untouched", db);
  return db;
}

// Reads the file's layout before anything (journal mode, header, tables) is written to it or beside
// it, so a file that is not ours is refused as it is. A database without any table is what a store
// killed right after creation looks like: it counts as new.
void CheckIsOurs(const std::string& path, const std::string& mainBytes, bool journalApplies) {
  const Scratch scratch = journalApplies ? Scratch(Absolute(path)) : Scratch();
  bool replayed = false;
  sqlite3* db = OpenForLook(path, mainBytes, journalApplies, scratch, replayed);
  struct Closer {
    sqlite3*& db;
    ~Closer() { sqlite3_close(db); }
  } closer{db};
  // Without its journal (no room for a copy on a full disk), the main file may be one a killed
  // checkpoint left half copied back: only the journal makes it whole. The journal's stamps have
  // already shown it is this store's, so SQLite's own replay on opening is trusted then.
  if (journalApplies && !replayed) return;
  const auto check = Query(db, path, "PRAGMA quick_check");
  if (check.empty() || check.front().empty() || check.front().front() != "ok")
    Fail(path, "is damaged (" + (check.empty() || check.front().empty() ? "no answer" : check.front().front()) +
                   "); it was left untouched",
         nullptr);
  bool hasPrefs = false;
  for (const auto& row : Query(db, path, "SELECT type, name FROM sqlite_master")) {
    if (row[0] == "table" && row[1] == "prefs") hasPrefs = true;
    else if (!(row[0] == "index" && row[1].rfind("sqlite_autoindex_prefs_", 0) == 0))
      Fail(path, "is an SQLite database of something else (it holds " + row[0] + " " + row[1] +
                     "); it was left untouched",
           nullptr);
  }
  if (!hasPrefs) return;
  const auto columns = Query(db, path, "PRAGMA table_info(prefs)");
  bool same = columns.size() == std::size(kColumns);
  for (size_t i = 0; same && i < columns.size(); ++i) same = columns[i].size() > 1 && columns[i][1] == kColumns[i];
  if (!same) Fail(path, "has a prefs table of another layout; it was left untouched", nullptr);
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
    "svalue TEXT)";

// A new store is made whole beside its place and then moved there, so the name never holds half a
// store or a store without its stamp, whenever the game is killed.
void CreateStore(const std::string& path) {
  const Scratch scratch(path);
  const std::string made = scratch.folder() + "/prefs.db";
  sqlite3* db = nullptr;
  bool ok = !scratch.folder().empty() &&
            OpenDb(made.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags) == SQLITE_OK;
  const std::string sql = std::string(kCreateTable) + "; PRAGMA user_version = " + std::to_string(NewStamp()) +
                          "; PRAGMA journal_mode = WAL;";
  ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  std::string why = db ? sqlite3_errmsg(db) : "no room beside it";
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  if (ok && FileSize(path) == 0 && ::rename(made.c_str(), path.c_str()) == 0) return;
  if (ok) why = std::strerror(errno);
  Fail(path, "cannot be created (" + why + ")", nullptr);
}

// Every commit writes both stamps, so the header page is in every transaction of the journal.
bool WriteStamps(Store& s) {
  const std::string sql = "PRAGMA application_id = " + std::to_string(s.base) +
                          "; PRAGMA user_version = " + std::to_string(s.stamp);
  return sqlite3_exec(s.db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Copies the journal back into the store and starts it over, without waiting on any other program
// (a reader in the way leaves it for a later commit). The journal keeps the room it has (up to
// journal_size_limit), so commits on a disk that filled up meanwhile still fit. The next journal
// gets a stamp of its own.
void Checkpoint(Store& s) {
  if (sqlite3_wal_checkpoint_v2(s.db, "main", SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) != SQLITE_OK) return;
  s.journalPages = 0;
  s.base = s.stamp;
  s.stamp = NewStamp();
}

int CountJournal(void* store, sqlite3*, const char*, int pages) {
  static_cast<Store*>(store)->journalPages = pages;
  return SQLITE_OK;
}

void Commit(Store& s) {
  if (!s.db || s.held || (s.changed.empty() && !s.cleared)) return;
  // No busy wait: a write lock held by another program keeps the changes pending, as a full disk
  // does, and the next frame tries again.
  bool ok = Run(s.begin);
  const bool begun = ok;
  ok = ok && WriteStamps(s) && (!s.cleared || Run(s.clear));
  for (auto it = s.changed.begin(); ok && it != s.changed.end(); ++it) ok = Write(s, *it);
  if (!ok || !Run(s.commit)) {
    try {
      Fail(s.path, "cannot be written, the changes are kept and tried again", s.db);  // SQLite's words first
    } catch (...) {
      if (begun) Run(s.rollback);  // the changes stay pending: the next commit tries again
      Checkpoint(s);               // on a full disk, an emptied journal may make the room
      throw;
    }
  }
  s.changed.clear();
  s.cleared = false;
  ++g_commits;
  if (s.journalPages >= kJournalPagesBeforeCheckpoint) Checkpoint(s);
}

void Touch(const std::string& key) { S().changed.insert(key); }

// Back to no store: pending writes are committed first; a store that cannot take them is reported
// and dropped, since a reset must not throw.
const bool g_joinsReset = Globals::OnReset([] {
  try {
    Prefs::Close();
  } catch (const PrefsError& e) {
    DebugLog::Error(std::string("prefs reset: ") + e.what());
    g_store.reset();
  }
});

}  // namespace

void Prefs::Open(const std::string& path) {
  // The store in use is committed before the new one reads: reopening its own file keeps its writes.
  if (g_store) Commit(*g_store);
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
    std::filesystem::create_directories(parent, ec);
    if (ec) Fail(path, "the folder " + parent.string() + " cannot be created (" + ec.message() + ")", nullptr);
  }
  if (!parent.empty() && !Writable(parent.string()))
    Fail(path, "permission denied: the folder " + parent.string() + " cannot be written; nothing was changed",
         nullptr);
  // Nothing is written through a link: it could lead anywhere outside the folder.
  for (const char* side : {"", "-wal", "-shm", "-journal"})
    if (IsLink(path + side))
      Fail(path + side, "is a symbolic link; the game writes nothing through links, and nothing was changed", nullptr);
  const std::string file = Absolute(path);
  RemoveLeftoverScratch(file);

  // Look before touching: only an empty file or one of our stores (with its own journal) is ever
  // written to.
  if (FileSize(file) > kMaxStoreBytes)
    Fail(path, "is far too large to be a prefs store; it was left untouched", nullptr);
  const std::string mainBytes = ReadBytes(file, kMaxStoreBytes);
  const bool journalApplies = CheckJournal(path, mainBytes);
  if (mainBytes.empty()) {
    CreateStore(file);
  } else {
    CheckIsOurs(path, mainBytes, journalApplies);
  }

  auto s = std::make_unique<Store>();
  s->path = path;
  if (OpenDb(file.c_str(), &s->db, SQLITE_OPEN_READWRITE | kOpenFlags) != SQLITE_OK)
    Fail(path, "cannot be opened", s->db);
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(s->db, "main") == 1)
    Fail(path, "permission denied: the file cannot be written; it was left untouched", nullptr);
  sqlite3_busy_timeout(s->db, 500);  // opening only: another reader may be rebuilding the journal's index
  Exec(s->db, path, "PRAGMA journal_mode=WAL");
  Exec(s->db, path, "PRAGMA synchronous=NORMAL");
  Exec(s->db, path, ("PRAGMA journal_size_limit=" + std::to_string(kJournalLimitBytes)).c_str());
  Exec(s->db, path, kCreateTable);
  Load(*s);
  const auto stamps = Query(s->db, path, "SELECT * FROM pragma_application_id, pragma_user_version");
  s->base = static_cast<std::uint32_t>(std::stoll(stamps.at(0).at(0)));
  s->stamp = static_cast<std::uint32_t>(std::stoll(stamps.at(0).at(1)));
  sqlite3_busy_timeout(s->db, 0);  // from here on a frame never waits on another program's lock
  sqlite3_wal_hook(s->db, CountJournal, s.get());  // also ends SQLite's own checkpoints: ours stamp
  Checkpoint(*s);
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&s->begin, "BEGIN IMMEDIATE"},
      {&s->commit, "COMMIT"},
      {&s->rollback, "ROLLBACK"},
      // An upsert changes the row in place; a replace would delete and insert it again.
      {&s->put,
       "INSERT INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE "
       "SET kind = excluded.kind, ivalue = excluded.ivalue, fvalue = excluded.fvalue, svalue = excluded.svalue"},
      {&s->del, "DELETE FROM prefs WHERE key = ?1"},
      {&s->clear, "DELETE FROM prefs"},
  };
  for (auto& [statement, sql] : statements)
    if (sqlite3_prepare_v3(s->db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK)
      Fail(path, "cannot be used", s->db);
  g_store = std::move(s);
}

void Prefs::UseMemory() {
  if (g_store) Commit(*g_store);
  g_store = std::make_unique<Store>();
}

void Prefs::Close() {
  if (!g_store) return;
  if (g_store->held) {
    g_store.reset();  // what a start-up that never finished changed is not kept
    return;
  }
  // Quitting may wait a moment for another program's lock, as no frame does.
  if (g_store->db) sqlite3_busy_timeout(g_store->db, 2000);
  Commit(*g_store);
  g_store.reset();
}

bool Prefs::IsOpen() { return g_store != nullptr; }
std::string Prefs::path() { return g_store ? g_store->path : std::string(); }

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return defaultValue;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return defaultValue;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return defaultValue;
  if (auto* t = std::get_if<std::string>(&it->second)) return *t;
  return defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
  S().values[key] = value;
  Touch(key);
}
void Prefs::SetFloat(const std::string& key, float value) {
  S().values[key] = value;
  Touch(key);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  S().values[key] = value;
  Touch(key);
}
bool Prefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }
void Prefs::DeleteKey(const std::string& key) {
  S().values.erase(key);
  Touch(key);
}
void Prefs::DeleteAll() {
  auto& s = S();
  s.values.clear();
  s.changed.clear();
  s.cleared = true;
}
void Prefs::Save() {
  if (g_store) Commit(*g_store);
}
void Prefs::HoldWrites() { S().held = true; }
void Prefs::ReleaseWrites() { S().held = false; }
std::uint64_t Prefs::commits() { return g_commits; }
bool Prefs::dirty() { return g_store && (!g_store->changed.empty() || g_store->cleared); }

}  // namespace engine
