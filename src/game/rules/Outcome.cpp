/*
 * Builds the display strings of a tip, the debuff prompt and the day overlay from their stored
 * fields.
 */
#include "game/rules/Outcome.h"

namespace rules {

std::string Tip::Text() const {
  std::string t = text;
  if (hasNumber) t += std::to_string(number);
  return t;
}

std::string DebuffPrompt::文字提示() const {
  std::string text;
  for (const std::string* tip : tips) {
    // A null row adds no text but keeps its blank line.
    if (tip) text += *tip;
    text += "\n\n";
  }
  return text;
}

std::string DayOverlay::Text() const {
  return "第" + std::to_string(游戏天数) + "天" + "\n\n健康：" + std::to_string(健康) + "\n体力：" +
         std::to_string(体力) + "\n物资：" + std::to_string(物资);
}

}  // namespace rules
