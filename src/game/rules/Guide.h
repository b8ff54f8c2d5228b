// The voyage guide (航海指南): the rules of a voyage in the player's words, every number taken
// from the data tables and the rules' own constants, so the guide never disagrees with the game.
#pragma once

#include <string>
#include <vector>

#include "progression/data/DataPool.h"

namespace rules {

struct GuideSection {
  std::string title;
  std::string body;
};

// The sections in reading order. A constant missing from the table is a data error (thrown).
std::vector<GuideSection> 航海指南(const DataPool& data);

// "每天结束时，健康、体力、物资各减少 9", or each loss by name when they differ.
std::string DailyLossText(const DataPool& data);

// The short hints of a player's first voyage, each shown once: at the first draw, cargo use,
// event, debuff and day's end.
enum class 首航提示 : int { 抽卡, 货仓, 事件, 危机, 一天结束 };
inline constexpr int kFirstHintCount = 5;
std::string 首航提示文字(首航提示 hint, const DataPool& data);

}  // namespace rules
