// A small skill table, achievement table and in-memory save store for the progression models.
#pragma once

#include <string>
#include <vector>

#include "progression/achievements/AchievementStore.h"
#include "progression/data/DataPool.h"
#include "progression/data/SaveStore.h"
#include "progression/skilltree/SkillTree.h"

namespace progression::testing {

// Appends one level to a skill. The level number is the count of rows already there, so the order
// of calls decides it: the first call for a type and attribute makes level 0, the next level 1.
inline void AddLevel(DataPool& pool, int type, int attribute, float value, int cost) {
  auto& levels = pool.TDPool[type][attribute];
  Talent_Data row;
  row.val_1 = type;
  row.val_2 = attribute;
  row.val_3 = value;
  row.val_4 = cost;
  row.name_desc = "技能" + std::to_string(type) + std::to_string(attribute);
  row.CN_desc_1 = "等级" + std::to_string(levels.size());
  // The size is read before the row goes in, so the key matches the number in CN_desc_1.
  levels.insert(static_cast<int>(levels.size()), row);
}

// Appends one achievement to its type and kind. Keys start at 1 here, while skill levels start at
// 0.
inline void AddAchievement(DataPool& pool, int id, int type, int kind, int target, int points,
                           const std::string& name) {
  auto& rows = pool.ADPool[type][kind];
  Achieve_Data row;
  row.ach_id = id;
  row.ach_type = type;
  row.para_x = kind;
  row.para_y = target;
  row.skill_pt = points;
  row.CN_name = name;
  row.CN_desc = name + "的描述";
  // The counter belongs to the type and kind, not to one achievement: 7001 and 7002 share one and
  // differ only in their targets, 10 and 100. Adding another row sets it back to 0.
  pool.GetOverPool[CounterKey(type, kind)] = 0;
  rows.insert(static_cast<int>(rows.size()) + 1, row);
}

// Nodes: 0 card chance (1,1), 1 daily loss (2,1) after 0, 2 action points (3,1),
// 3 mileage 01 (5,1) after 0 and 2, 4 a skill the table lacks (9,9).
inline std::vector<SkillNodeLayout> FixtureLayout() {
  // The inner lists hold positions in this vector, so a node inserted in the middle would shift
  // what {0, 2} points to.
  return {{1, 1, {}}, {2, 1, {0}}, {3, 1, {}}, {5, 1, {0, 2}}, {9, 9, {}}};
}

struct ProgressFixture {
  DataPool pool;
  MemorySaveStore store;
  PlainTextCipher cipher;
  FixedClock clock{1'700'000'000};
  MemoryWarningLog log;

  // Level 0 rows carry value 0 and cost 0. Node 0's costs of 0, 3, 5 and 8 add up to 16.
  ProgressFixture() {
    AddLevel(pool, 1, 1, 0, 0);
    AddLevel(pool, 1, 1, 2.9f, 3);
    AddLevel(pool, 1, 1, 5, 5);
    AddLevel(pool, 1, 1, 8, 8);  // node 0: levels 0..3
    AddLevel(pool, 2, 1, 0, 0);
    AddLevel(pool, 2, 1, -2.9f, 2);
    AddLevel(pool, 3, 1, 0, 0);
    AddLevel(pool, 3, 1, 1, 1);
    AddLevel(pool, 5, 1, 0, 0);
    AddLevel(pool, 5, 1, 2.5f, 1);
    AddAchievement(pool, 7001, 7, 0, 10, 2, "手气初现");
    AddAchievement(pool, 7002, 7, 0, 100, 5, "摸牌高手");
    AddAchievement(pool, 8001, 8, 0, 1, 2, "学以致用");
    AddAchievement(pool, 2001, 2, 0, 5, 3, "初次出航");
    Constants_Values adPoints;
    adPoints.initial_property = "Skill_Point_Ad_Obtain";
    adPoints.val_1 = 5;
    pool.CVPool.insert(adPoints.initial_property, adPoints);
    for (int id : {4, 11}) {
      Character_Traits trait;
      trait.traits_id = id;
      pool.CTPool.insert(id, trait);
    }
    for (int id : {4, 11}) {
      Character_Traits trait;
      trait.traits_id = id;
      pool.CTPool.insert(id, trait);
    }
    pool.GetPoint.push_back(0);  // as the loading does
  }

  // Arguments go by position, with the clock after the cipher, unlike the voyage context, which
  // takes its clock second.
  ProgressionContext context() { return {pool, store, cipher, clock, log}; }
};

}  // namespace progression::testing
