/*
 * Implements the in-memory save store and the helpers that copy a save's text to a backup key.
 * Texts and integers sit in two separate maps, so one key may exist in both. BackUpUnreadable
 * fixes the label and reason and calls BackUpSave, which gets an unused key from FreeBackupKey,
 * stores the text and then logs where it went.
 */
#include "progression/data/SaveStore.h"

bool MemorySaveStore::HasKey(std::string_view key) const {
  // Counts either kind, so a backup name already used by an integer is also taken.
  return texts.find(key) != texts.end() || ints.find(key) != ints.end();
}

std::string MemorySaveStore::GetText(std::string_view key) const {
  auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

void MemorySaveStore::SetText(std::string_view key, std::string_view value) {
  auto it = texts.find(key);
  if (it == texts.end()) {
    texts.emplace(std::string(key), std::string(value));
  } else {
    it->second.assign(value);
  }
}

int MemorySaveStore::GetInt(std::string_view key) const {
  auto it = ints.find(key);
  return it == ints.end() ? 0 : it->second;
}

void MemorySaveStore::SetInt(std::string_view key, int value) {
  auto it = ints.find(key);
  if (it == ints.end()) {
    ints.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

void MemorySaveStore::DeleteKey(std::string_view key) {
  if (auto it = texts.find(key); it != texts.end()) texts.erase(it);
  // Both maps are cleared of the key, otherwise HasKey would still find the other kind.
  if (auto it = ints.find(key); it != ints.end()) ints.erase(it);
}

std::string FreeBackupKey(const ISaveStore& store, std::string_view base) {
  std::string key(base);
  // With "a" and "a.2" present the result is "a.3". Nothing is reserved, so the caller must write
  // the key before asking again.
  for (int n = 2; store.HasKey(key); ++n) key = std::string(base) + "." + std::to_string(n);
  return key;
}

std::string BackUpSave(ISaveStore& store, IWarningLog& log, std::string_view key, std::string_view text,
                       std::int64_t stamp, std::string_view label, std::string_view why) {
  const std::string backup =
      FreeBackupKey(store, std::string(key) + "." + std::string(label) + "." + std::to_string(stamp));
  // Stored before the warning, so the log names a key that has been written; the entry under the
  // original key is left alone.
  store.SetText(backup, text);
  log.Warning("the save \"" + std::string(key) + "\" " + std::string(why) + "; its text is kept under \"" + backup +
              "\"");
  return backup;
}

std::string BackUpUnreadable(ISaveStore& store, IWarningLog& log, std::string_view key,
                             std::string_view text, std::int64_t stamp) {
  return BackUpSave(store, log, key, text, stamp, "unreadable", "could not be read");
}
