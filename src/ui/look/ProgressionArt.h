// The pictures of the skill tree and the achievements, drawn from shapes in the page look's
// palette: a round badge per skill (coloured by the attribute it serves, a sign for its kind), the
// plus sign of a node that can still rise, the skill-point star, the trophy and the claimed seal.
#pragma once

#include "engine/widgets/graphic.h"

namespace look {

// Skill type 1 extra cards, 2 smaller daily losses, 3 action points, 4 fewer debuffs, 5 mileage;
// attribute 1 health, 2 physique, 3 supplies (1..5 pick the mileage card for type 5).
engine::Sprite SkillBadge(int skillType, int attribute);
engine::Sprite PlusBadge();
// Laid over a round badge whose skill is still locked: a dark shade and a padlock.
engine::Sprite LockedShade();
engine::Sprite SkillPointStar();
engine::Sprite Trophy();
// A round seal with a tick: the reward of this achievement was claimed.
engine::Sprite ClaimedSeal();

}  // namespace look
