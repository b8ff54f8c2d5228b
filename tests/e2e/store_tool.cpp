// Another program at work on a store, as sqlite3 in a shell or a backup tool would be:
//   store_tool hold <store> <seconds>   takes the write lock, prints "held", lets it go later;
//   store_tool set <store> <key> <text> writes a text value as it stands (a hostile save).
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (!((what == "hold" && argc == 4) || (what == "set" && argc == 5))) {
    std::fprintf(stderr, "usage: store_tool hold <store> <seconds> | set <store> <key> <text>\n");
    return 1;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[2], sqlite3_errmsg(db));
    return 1;
  }
  if (what == "set") {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, svalue) VALUES(?1, 2, ?2)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, argv[3], -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, argv[4], -1, SQLITE_STATIC);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok ? 0 : 1;
  }
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "cannot lock %s: %s\n", argv[2], sqlite3_errmsg(db));
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  ::sleep(static_cast<unsigned>(std::atoi(argv[3])));
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}
