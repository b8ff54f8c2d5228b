// What the voyage rules are handed in the game: the prefs store as their text store, the saves'
// cipher, the engine's clock and debug log, and the live skill tree and
// achievements as their progression.
#pragma once

#include "engine/platform/services.h"
#include "game/rules/VoyageContext.h"
#include "progression/data/SaveStore.h"
#include "progression/skilltree/ProgressionContext.h"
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

// The live skill tree and achievements screens, as the voyage rules see them. Without them (a
// scene built without the progression screens) there is no bonus, points go nowhere and counters
// stay in DataPool.
class SceneProgression final : public rules::IProgression {
 public:
  const SkillBonus& 加成() const override;
  void 获取点数(int 加点) override;
  // Points without the skill tree's tip (the end screen's extra shares).
  void AddPointsSilently(int 加点);
  void 储存数据() override;
  int 读取成就(std::string_view 编号) const override;
  void 存储成就(std::string_view 编号, int 完成个数) override;
  bool 已选过天赋(int 天赋编号) const override;
  int 记录天赋(int 天赋编号) override;
};

// All of them, and the context over them.
struct GameServices {
  PrefsSaveStore store;
  AesCipher cipher = AesCipher::Saves();
  EngineClock clock;
  DebugWarningLog log;
  SceneProgression progression;
  rules::VoyageContext context;
  GameServices();
  // What the progression screens are handed: the same store, cipher, clock and log.
  progression::ProgressionContext progressionContext();
};

}  // namespace game
