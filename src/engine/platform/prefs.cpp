#include "engine/platform/prefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <variant>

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

  ~Store() {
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
  if (db) msg += " (" + std::string(sqlite3_errmsg(db)) + ")";
  throw PrefsError(msg);
}

void Exec(sqlite3* db, const std::string& path, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string what = err ? err : "error";
    sqlite3_free(err);
    Fail(path, what, nullptr);
  }
}

void Load(Store& s) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.db, "SELECT key, kind, ivalue, fvalue, svalue FROM prefs", -1, &st, nullptr) != SQLITE_OK)
    Fail(s.path, "cannot be read, the file is damaged or not a prefs store", s.db);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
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

void Commit(Store& s) {
  if (!s.db || (s.changed.empty() && !s.cleared)) return;
  Exec(s.db, s.path, "BEGIN IMMEDIATE");
  try {
    if (s.cleared) Exec(s.db, s.path, "DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES(?,?,?,?,?)", -1,
                       &put, nullptr);
    sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr);
    bool ok = put && del;
    for (auto& key : s.changed) {
      if (!ok) break;
      auto it = s.values.find(key);
      sqlite3_stmt* st = it == s.values.end() ? del : put;
      sqlite3_reset(st);
      sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (it != s.values.end()) {
        const Value& v = it->second;
        sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
        if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(st, 3, *i);
        else sqlite3_bind_null(st, 3);
        if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 4, *f);
        else sqlite3_bind_null(st, 4);
        if (auto* t = std::get_if<std::string>(&v))
          sqlite3_bind_text(st, 5, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        else
          sqlite3_bind_null(st, 5);
      }
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (!ok) Fail(s.path, "write failed", s.db);
    Exec(s.db, s.path, "COMMIT");
  } catch (...) {
    sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;  // keep the changes pending: the next commit tries again
  }
  s.changed.clear();
  s.cleared = false;
  ++g_commits;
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
  auto s = std::make_unique<Store>();
  s->path = path;
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (sqlite3_open_v2(path.c_str(), &s->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    Fail(path, "cannot be opened", s->db);
  sqlite3_busy_timeout(s->db, 2000);
  // Read first: a damaged file must fail here, before anything is written to it.
  sqlite3_stmt* probe = nullptr;
  if (sqlite3_prepare_v2(s->db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr) != SQLITE_OK ||
      sqlite3_step(probe) != SQLITE_ROW) {
    sqlite3_finalize(probe);
    Fail(path, "is damaged or not a prefs store; it was left untouched", s->db);
  }
  sqlite3_finalize(probe);
  Exec(s->db, path, "PRAGMA journal_mode=WAL");
  Exec(s->db, path, "PRAGMA synchronous=NORMAL");
  Exec(s->db, path,
       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
       "svalue TEXT)");
  Load(*s);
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
