#include "storage/ProgressHooks.h"

#include "progression/data/DataPool.h"

std::function<void()> ProgressHooks::ReadSkillTree = [] {};
std::function<void()> ProgressHooks::ReadAchievements = [] {};
std::function<void(const std::string&, int)> ProgressHooks::StoreAchievement = [](const std::string& key, int value) {
  DataPool::Instance().GetOverPool[key] = value;
};

void ProgressHooks::Reset() {
  ReadSkillTree = [] {};
  ReadAchievements = [] {};
  StoreAchievement = [](const std::string& key, int value) { DataPool::Instance().GetOverPool[key] = value; };
}
