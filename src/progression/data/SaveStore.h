// What the rules and the progression models need of the world outside: where saved texts live,
// the cipher over them, a clock and a warning log. The game supplies them from the prefs store,
// the saves' AesCipher, the local clock and the debug log; the in-memory versions below serve tests and the
// simulator, so nothing touches a disk or a process-wide object unless asked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Persistent values by key: texts and integers (the prefs store's two kinds the saves use).
class ISaveStore {
 public:
  virtual ~ISaveStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  // Empty text when the key is absent.
  virtual std::string GetText(std::string_view key) const = 0;
  virtual void SetText(std::string_view key, std::string_view value) = 0;
  // 0 when the key is absent.
  virtual int GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  // Nothing when the key is absent.
  virtual void DeleteKey(std::string_view key) = 0;
};

// Text in, text out. Decrypt gives nothing for text that is not a cipher text of this key.
class ITextCipher {
 public:
  virtual ~ITextCipher() = default;
  virtual std::string Encrypt(std::string_view plain) = 0;
  virtual std::optional<std::string> Decrypt(std::string_view cipher) = 0;
};

// Local date and time now, in seconds since 1970-01-01 00:00 of the same local calendar.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::int64_t NowSeconds() const = 0;
};

class IWarningLog {
 public:
  virtual ~IWarningLog() = default;
  virtual void Warning(std::string_view line) = 0;
};

// ---- in-memory versions --------------------------------------------------------------------

class MemorySaveStore final : public ISaveStore {
 public:
  bool HasKey(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetText(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void DeleteKey(std::string_view key) override;

  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, int, std::less<>> ints;
};

// Leaves the text as it is: for tests and the simulator, where nobody reads the store's bytes.
class PlainTextCipher final : public ITextCipher {
 public:
  std::string Encrypt(std::string_view plain) override { return std::string(plain); }
  std::optional<std::string> Decrypt(std::string_view cipher) override {
    return std::string(cipher);
  }
};

class FixedClock final : public IClock {
 public:
  explicit FixedClock(std::int64_t seconds = 0) : now(seconds) {}
  std::int64_t NowSeconds() const override { return now; }
  std::int64_t now;
};

class MemoryWarningLog final : public IWarningLog {
 public:
  void Warning(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class NullWarningLog final : public IWarningLog {
 public:
  void Warning(std::string_view) override {}
};

// `base`, or `base` with ".2", ".3"... appended: the first of them the store does not hold yet.
std::string FreeBackupKey(const ISaveStore& store, std::string_view base);

// Keeps a save's text before anything overwrites it: copies `text` to "<key>.<label>.<stamp>"
// (".2", ".3"... appended when that key is taken, so an earlier backup is never overwritten) and
// writes the warning "the save "<key>" <why>; its text is kept under ...". Returns the backup key.
std::string BackUpSave(ISaveStore& store, IWarningLog& log, std::string_view key, std::string_view text,
                       std::int64_t stamp, std::string_view label, std::string_view why);

// A save that cannot be read: BackUpSave under "<key>.unreadable.<stamp>".
std::string BackUpUnreadable(ISaveStore& store, IWarningLog& log, std::string_view key,
                             std::string_view text, std::int64_t stamp);
