#include "engine/platform/prefs.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "engine/core/globals.h"
#include "engine/platform/debug_log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::string path;  // empty: memory only
  sqlite3* db = nullptr;
  std::map<std::string, Value> values;
  std::set<std::string> changed;
  bool cleared = false;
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

void Commit(Store& s) {
  if (!s.db || (s.changed.empty() && !s.cleared)) return;
  if (!Run(s.begin)) Fail(s.path, "cannot be used", s.db);
  bool ok = !s.cleared || Run(s.clear);
  for (auto it = s.changed.begin(); ok && it != s.changed.end(); ++it) ok = Write(s, *it);
  if (!ok || !Run(s.commit)) {
    try {
      Fail(s.path, "cannot be written, the changes are kept and tried again", s.db);  // SQLite's words first
    } catch (...) {
      Run(s.rollback);  // the changes stay pending: the next commit tries again
      throw;
    }
  }
  s.changed.clear();
  s.cleared = false;
  ++g_commits;
}

// Columns of our one table, in order.
constexpr const char* kColumns[] = {"key", "kind", "ivalue", "fvalue", "svalue"};

bool Writable(const std::string& folder) { return ::access(folder.c_str(), W_OK) == 0; }

// A file path as the path part of an SQLite URI.
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// Why a read-only look at the file failed, in the player's terms.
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

// Reads the file's layout through a read-only connection, so a file that is not ours is refused
// before anything (journal mode, header, tables) is written to it. A database without any table
// is what a store killed right after creation looks like: it counts as new.
void CheckIsOurs(const std::string& path) {
  sqlite3* db = nullptr;
  struct Closer {
    sqlite3*& db;
    ~Closer() { sqlite3_close(db); }
  } closer{db};
  // Without a write-ahead log beside it the file alone is the whole store: read it as immutable, so
  // not even the log and index files appear. A log present means a store (ours or not) in use.
  const bool hasLog = std::filesystem::exists(path + "-wal");
  const std::string uri = "file:" + UriPath(path) + (hasLog ? "?mode=ro" : "?immutable=1");
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
    Fail(path, "cannot be opened; it was left untouched", db);
  sqlite3_busy_timeout(db, 2000);  // another reader may be rebuilding the log's index just now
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
  // Look before touching: only an empty file or one of our stores is ever written to.
  if (std::filesystem::file_size(path, ec) > 0 && !ec) CheckIsOurs(path);

  auto s = std::make_unique<Store>();
  s->path = path;
  if (sqlite3_open_v2(path.c_str(), &s->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    Fail(path, "cannot be opened", s->db);
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(s->db, "main") == 1)
    Fail(path, "permission denied: the file cannot be written; it was left untouched", nullptr);
  sqlite3_busy_timeout(s->db, 2000);
  Exec(s->db, path, "PRAGMA journal_mode=WAL");
  Exec(s->db, path, "PRAGMA synchronous=NORMAL");
  Exec(s->db, path,
       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
       "svalue TEXT)");
  Load(*s);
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
std::uint64_t Prefs::commits() { return g_commits; }
bool Prefs::dirty() { return g_store && (!g_store->changed.empty() || g_store->cleared); }

}  // namespace engine
