// The card kinds in the order of the card-draw display, one list for the rules that deal them and
// the pictures that show them: 0..5 the cargo cards (also the cargo indices), 6..10 the mileage
// cards 01..05, then the refused draw, which has no face of its own.
#pragma once

enum class 卡片类型 : int {
  物资卡 = 0,
  健康卡 = 1,
  体力卡 = 2,
  补给卡 = 3,
  治疗卡 = 4,
  休整卡 = 5,
  里程卡01 = 6,
  里程卡02 = 7,
  里程卡03 = 8,
  里程卡04 = 9,
  里程卡05 = 10,
  无行动点 = 11,
};

// The kinds with a card face: every one before 无行动点.
inline constexpr int kCardKinds = static_cast<int>(卡片类型::无行动点);
