#include "storage/ProgressHooks.h"

#include "engine/core/globals.h"
#include "progression/achievements/AchievementStore.h"
#include "progression/data/DataPool.h"
#include "progression/skilltree/SkillTree.h"

namespace {
void Nothing() {}
void StoreInPool(const std::string& key, int value) { DataPool::Instance().GetOverPool[key] = value; }
}  // namespace

std::function<void()> ProgressHooks::ReadSkillTree = Nothing;
std::function<void()> ProgressHooks::ReadAchievements = Nothing;
std::function<void(const std::string&, int)> ProgressHooks::StoreAchievement = StoreInPool;

namespace {
const bool g_joinsReset = engine::Globals::OnReset(&ProgressHooks::Reset);
}  // namespace

void ProgressHooks::Connect(progression::SkillTree& tree, progression::AchievementStore& achievements) {
  ReadSkillTree = [&tree] { tree.读取数据(); };
  ReadAchievements = [&achievements] { achievements.读取成就(); };
  StoreAchievement = [&achievements](const std::string& key, int value) { achievements.存储成就(key, value); };
}

void ProgressHooks::Reset() {
  ReadSkillTree = Nothing;
  ReadAchievements = Nothing;
  StoreAchievement = StoreInPool;
}
