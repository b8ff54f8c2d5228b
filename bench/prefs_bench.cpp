// One prefs commit of a save-sized text (2 KB), as the game writes its voyage at the end of a
// frame, beside a plain SQLite program doing the same upsert into the same table with the same
// journal and sync settings. Goal: BM_PrefsCommit/2048 ≤ 1.2 × BM_PlainSqliteUpsert2KB.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/prefs.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one benchmark's database, beside the build (a real disk, like a player's).
fs::path FreshFolder(const char* name) {
  const fs::path dir = fs::path(BENCH_TMP_DIR) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A text that changes a little every commit, as a save does.
void Touch(std::string& text, int i) { text[static_cast<size_t>(i) % text.size()] = static_cast<char>('a' + i % 26); }

void BM_PrefsCommit(benchmark::State& state) {
  const fs::path dir = FreshFolder("prefs");
  engine::Prefs::Open((dir / "prefs.db").string());
  std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  int i = 0;
  for (auto _ : state) {
    Touch(text, i++);
    engine::Prefs::SetString("Save", text);
    engine::Prefs::Save();
  }
  engine::Prefs::Close();
  fs::remove_all(dir);
}
// 2 KB: a save without its log; 24 KB: a save with the log of a long voyage (encrypted, Base64).
BENCHMARK(BM_PrefsCommit)->Arg(2048)->Arg(24576)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// What a developer writes with SQLite alone: the store's pragmas and table, one upsert prepared
// once, each commit its own transaction.
void BM_PlainSqliteUpsert2KB(benchmark::State& state) {
  const fs::path dir = FreshFolder("plain");
  sqlite3* db = nullptr;
  Check(sqlite3_open((dir / "plain.db").string().c_str(), &db), db);
  sqlite3_busy_timeout(db, 2000);
  Check(sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, "
                     "kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)",
                     nullptr, nullptr, nullptr),
        db);
  sqlite3_stmt* put = nullptr;
  Check(sqlite3_prepare_v2(db,
                           "INSERT INTO prefs(key, kind, ivalue, fvalue, svalue) VALUES('Save', 2, NULL, NULL, ?1) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, "
                           "fvalue = excluded.fvalue, svalue = excluded.svalue",
                           -1, &put, nullptr),
        db);
  std::string text(2048, 'x');
  int i = 0;
  for (auto _ : state) {
    Touch(text, i++);
    sqlite3_bind_text(put, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    Check(sqlite3_step(put), db);
    sqlite3_reset(put);
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
  fs::remove_all(dir);
}
BENCHMARK(BM_PlainSqliteUpsert2KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
