// Builders of the achievements: the screen (header with the back button, the draggable list
// clipped to its window), one list row (the template the screen copies per achievement) and the
// announcement banner. Call them inside a build scope.
#pragma once

#include "progression/achievements/AchievementStore.h"

namespace engine {
class Node;
}
class 成就界面;
class 成就提示;

// The screen over `model` on a new, inactive child "Achievements" of `parent`; its back button
// hides it again. Open it by activating the screen's node: opening re-sorts the list.
成就界面* BuildAchievementsScreen(engine::Node* parent, progression::AchievementStore& model);
// One row under `parent`, carrying its 成就按钮.
engine::Node* BuildAchievementRow(engine::Node* parent);
// The banner on a new child "AchievementBanner" of `parent`, across the top of the screen,
// between where the screens keep their back buttons and their counters (x −260..260 around the
// centre, canvas y 1760..1900). Put `parent` over every screen.
成就提示* BuildAchievementBanner(engine::Node* parent);
