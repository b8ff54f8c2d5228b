// The engine behind the interfaces the rules and the progression models are handed: the prefs
// store as their text store, the saves' cipher (made with its key and IV), the engine's clock and
// debug log. The game session (GameSession.h) owns one set.
#pragma once

#include "engine/platform/services.h"
#include "progression/data/SaveStore.h"
#include "storage/AesCipher.h"

namespace game {

class PrefsSaveStore final : public ISaveStore {
 public:
  bool HasKey(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetText(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void DeleteKey(std::string_view key) override;
};

class EngineClock final : public IClock {
 public:
  std::int64_t NowSeconds() const override;
};

class DebugWarningLog final : public IWarningLog {
 public:
  void Warning(std::string_view line) override;
};

// All of them.
struct GameServices {
  PrefsSaveStore store;
  AesCipher cipher = AesCipher::Saves();
  EngineClock clock;
  DebugWarningLog log;
};

}  // namespace game
