#include "progression/screens/ScreenHooks.h"

#include "progression/screens/加点界面.h"
#include "progression/screens/成就界面.h"
#include "storage/ProgressHooks.h"

void ConnectProgressionScreens(加点界面& tree, 成就界面& achievements) {
  ProgressHooks::Connect(tree, achievements);
  ProgressHooks::ReadSkillTree = [&tree] { tree.读取数据(); };
  ProgressHooks::ReadAchievements = [&achievements] { achievements.读取成就(); };
}
