// Prefs: the persistent key-value store (int, float and text by key). Writes are visible at once and
// reach the SQLite file in one transaction at the end of the frame (Commit) and on close; a crash
// therefore loses at most the current frame, never a half-written save. The in-memory variant
// serves tests.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// The store cannot be opened or is damaged; the message names the file. The file is left as it is.
class PrefsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Prefs {
 public:
  // Opens (or creates) the store file; throws PrefsError. Replaces any store in use (committing it).
  static void Open(const std::string& path);
  // A store that lives in memory only.
  static void UseMemory();
  static void Close();
  static bool IsOpen();
  static std::string path();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes pending changes now (the runtime calls it at the end of every frame).
  static void Save();
  // Until released, changes stay in memory only, and closing drops them: the game holds its writes
  // until its data has loaded, so a start-up that fails writes nothing.
  static void HoldWrites();
  static void ReleaseWrites();
  static bool dirty();
  // Commits that wrote something, since the process started (the browser build copies the store
  // to the browser's storage when this moves).
  static std::uint64_t commits();
};

}  // namespace engine
