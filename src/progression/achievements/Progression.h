// One player's progression: the skill tree and the achievement store over it, connected (skill
// purchases count in the store, claims add their points to the tree). The game session owns one;
// tests and tools make their own.
#pragma once

#include <vector>

#include "progression/achievements/AchievementStore.h"
#include "progression/skilltree/SkillTree.h"

namespace progression {

struct Progression {
  explicit Progression(const ProgressionContext& context,
                       const std::vector<SkillNodeLayout>& layout = DefaultSkillLayout())
      : skills(context, layout), achievements(context, skills) {}

  SkillTree skills;
  AchievementStore achievements;

  // The start-up restore from "Save": the tree first (it keeps an unreadable save aside and writes
  // a fresh one), then the achievements.
  void Restore() {
    skills.读取数据();
    achievements.读取成就();
  }
};

}  // namespace progression
