// The voyage's pictures, drawn from shapes: card faces (a coloured header per kind and an icon),
// the five event pictures, the five mileage cards, the ship of the mileage bar and the burst of the
// rarest card. One style with the page look: the same palette, rims and rounded corners.
#pragma once

#include "engine/widgets/graphic.h"
#include "progression/data/CardKind.h"

namespace look {

// The card kinds and their order: progression/data/CardKind.h.
using ::kCardKinds;

// The face of card `kind` (a 卡片类型 below kCardKinds), header coloured by kind, with its icon.
engine::Sprite CardSprite(int kind);
// Event picture: 0 calm sea, 1 storm, 2 disease, 3 famine, 4 the picture between two debuffs.
engine::Sprite EventPicture(int index);
// The mileage card pictures by picture number: 0 the rarest (card 05) … 4 the commonest (card 01).
engine::Sprite MileagePicture(int number);
// The small ship that sails along the mileage bar.
engine::Sprite ShipSprite();
// Golden rays and sparkles shown behind the rarest mileage card.
engine::Sprite RareBurstSprite();
// The mark of a debuff beside its word, told apart by shape, not colour: 0 disease (a cross),
// 1 storm (a lightning bolt), 2 famine (an empty bowl).
engine::Sprite DebuffIcon(int which);
// The reward box: a small treasure chest.
engine::Sprite ChestSprite();
// A parchment plate with its rim, for panels whose alpha is animated through their colour.
engine::Sprite PlateSprite();
// The header colour of card `kind`, for the cargo rows that show it beside the counts.
engine::Color CardColor(int kind);

}  // namespace look
