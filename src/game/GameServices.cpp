#include "game/GameServices.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "progression/data/DataPool.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就界面.h"

namespace game {

bool PrefsSaveStore::HasKey(std::string_view key) const { return engine::Prefs::HasKey(std::string(key)); }
std::string PrefsSaveStore::GetText(std::string_view key) const {
  return engine::Prefs::GetString(std::string(key), "");
}
void PrefsSaveStore::SetText(std::string_view key, std::string_view value) {
  engine::Prefs::SetString(std::string(key), std::string(value));
}
int PrefsSaveStore::GetInt(std::string_view key) const { return engine::Prefs::GetInt(std::string(key), 0); }
void PrefsSaveStore::SetInt(std::string_view key, int value) { engine::Prefs::SetInt(std::string(key), value); }
void PrefsSaveStore::DeleteKey(std::string_view key) { engine::Prefs::DeleteKey(std::string(key)); }

std::int64_t EngineClock::NowSeconds() const { return engine::Clock::NowSeconds(); }

void DebugWarningLog::Warning(std::string_view line) { engine::DebugLog::Warning(std::string(line)); }

const SkillBonus& SceneProgression::加成() const {
  static const SkillBonus none;
  return 加点界面::instance ? static_cast<const SkillBonus&>(*加点界面::instance) : none;
}
void SceneProgression::获取点数(int 加点) {
  if (加点界面::instance) 加点界面::instance->获取点数(加点);
}
void SceneProgression::AddPointsSilently(int 加点) {
  if (加点界面::instance) 加点界面::instance->获取点数(加点, 0);
}
void SceneProgression::储存数据() {
  if (加点界面::instance) 加点界面::instance->储存数据();
}
int SceneProgression::读取成就(std::string_view 编号) const {
  if (成就界面::instance) return 成就界面::instance->读取成就(编号);
  const int* counter = std::as_const(DataPool::Instance().GetOverPool).find(std::string(编号));
  return counter ? *counter : 0;
}
void SceneProgression::存储成就(std::string_view 编号, int 完成个数) {
  if (成就界面::instance)
    成就界面::instance->存储成就(编号, 完成个数);
  else
    DataPool::Instance().GetOverPool[std::string(编号)] = 完成个数;
}
bool SceneProgression::已选过天赋(int 天赋编号) const {
  const auto& traits = DataPool::Instance().Traits;
  return std::find(traits.begin(), traits.end(), 天赋编号) != traits.end();
}
int SceneProgression::记录天赋(int 天赋编号) {
  auto& traits = DataPool::Instance().Traits;
  traits.push_back(天赋编号);
  return static_cast<int>(traits.size());
}

GameServices::GameServices()
    : context{DataPool::Instance(), clock, progression, store, cipher, log} {}

progression::ProgressionContext GameServices::progressionContext() {
  return {DataPool::Instance(), store, cipher, clock, log};
}

}  // namespace game
