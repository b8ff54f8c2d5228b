// How the data loading reaches the progression screens without depending on them: the skill tree
// and the achievements subscribe here when they exist. Until then restoring does nothing and a
// counter is written straight into DataPool.
#pragma once

#include <functional>
#include <string>

class DataPool;

struct ProgressHooks {
  // 加点界面::读取数据: restore the progression save into the skill tree.
  static std::function<void()> ReadSkillTree;
  // 成就界面::读取成就: restore the achievements from the progression save.
  static std::function<void()> ReadAchievements;
  // 成就界面::存储成就(counter key, value).
  static std::function<void(const std::string& key, int value)> StoreAchievement;
  // What the game needs of the loaded tables beyond their format (every constant and trait a
  // voyage reads); empty when they hold it, else what is missing. The game scene sets it.
  static std::function<std::string(const DataPool&)> CheckTables;
  // Subscribes the live skill tree and achievement store (owned by the game scene): anything with
  // 读取数据(), 读取成就() and 存储成就(key, value), so the screens over the models get their own
  // versions called. Call Reset before either of them goes away.
  template <class SkillTree, class Achievements>
  static void Connect(SkillTree& tree, Achievements& achievements) {
    ReadSkillTree = [&tree] { tree.读取数据(); };
    ReadAchievements = [&achievements] { achievements.读取成就(); };
    StoreAchievement = [&achievements](const std::string& key, int value) { achievements.存储成就(key, value); };
  }
  // Back to the handlers a fresh process starts with.
  static void Reset();
};
