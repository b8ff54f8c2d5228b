// Another program at work on a store, as sqlite3 in a shell, a backup tool or a hostile tester would be:
//   store_tool hold <store> <seconds>    takes the write lock, prints "held", lets it go later;
//   store_tool set <store> <key> [text]  writes a text value as it stands;
//   store_tool seal <store> <key> [text] writes a text encrypted as the game writes its saves (the
//                                        build's key); both read the text from stdin when not given;
//   store_tool int <store> <key> <n>     writes an integer value (any 64-bit number, as stored);
//   store_tool open <store> <key>        prints a value, decrypted when it is a save of this build;
//   store_tool keys <store>              prints every key, one a line.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "storage/AesCipher.h"

namespace {

bool Put(sqlite3* db, const std::string& key, int kind, const std::string* text, sqlite3_int64 number) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)", -1, &st,
                     nullptr);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(st, 2, kind);
  if (text) {
    sqlite3_bind_text(st, 4, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  } else {
    sqlite3_bind_int64(st, 3, number);
  }
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_finalize(st);
  return ok;
}

// Runs `sql` and prints the first column of each row, a save of this build decrypted.
bool Print(sqlite3* db, const char* sql, const std::string* key) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  if (key) sqlite3_bind_text(st, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
  bool any = false;
  while (sqlite3_step(st) == SQLITE_ROW) {
    any = true;
    const auto* t = sqlite3_column_text(st, 0);
    std::string value(t ? reinterpret_cast<const char*>(t) : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    if (key) {
      if (auto plain = AesCipher::Saves().Decrypt(value)) value = *plain;
    }
    std::printf("%s\n", value.c_str());
  }
  sqlite3_finalize(st);
  return any || !key;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  const bool known = (what == "hold" && argc == 4) || ((what == "set" || what == "seal") && (argc == 4 || argc == 5)) || (what == "int" && argc == 5) ||
                     (what == "open" && argc == 4) || (what == "keys" && argc == 3);
  if (!known) {
    std::fprintf(stderr,
                 "usage: store_tool hold <store> <seconds> | set <store> <key> [text] | seal <store> <key> [text] | "
                 "int <store> <key> <n> | open <store> <key> | keys <store>\n");
    return 1;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[2], sqlite3_errmsg(db));
    return 1;
  }
  bool ok = true;
  if (what == "set" || what == "seal") {
    std::string text = argc == 5 ? argv[4] : std::string(std::istreambuf_iterator<char>(std::cin), {});
    if (what == "seal") text = AesCipher::Saves().AESEncrypt(text);
    ok = Put(db, argv[3], 2, &text, 0);
  } else if (what == "int") {
    ok = Put(db, argv[3], 0, nullptr, std::strtoll(argv[4], nullptr, 10));
  } else if (what == "open") {
    const std::string key = argv[3];
    ok = Print(db, "SELECT coalesce(svalue, ivalue, fvalue) FROM prefs WHERE key = ?1", &key);
  } else if (what == "keys") {
    ok = Print(db, "SELECT key FROM prefs ORDER BY key", nullptr);
  } else {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "cannot lock %s: %s\n", argv[2], sqlite3_errmsg(db));
      return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    ::sleep(static_cast<unsigned>(std::atoi(argv[3])));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  if (!ok) std::fprintf(stderr, "store_tool %s failed on %s: %s\n", what.c_str(), argv[2], sqlite3_errmsg(db));
  sqlite3_close(db);
  return ok ? 0 : 1;
}
