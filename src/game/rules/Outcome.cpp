/*
 * Turns the result records into display text, without changing them.
 */
#include "game/rules/Outcome.h"

#include "game/rules/StatusText.h"

namespace rules {

std::string Tip::Text() const {
  std::string t = text;
  // Zero gets no sign, and a negative number brings its own minus.
  if (hasNumber) t += (plusSign && number > 0 ? "+" : "") + std::to_string(number);
  return t;
}

std::string DebuffPrompt::文字提示() const {
  std::string text;
  // A null tip adds no text but still leaves its blank line.
  for (const std::string* tip : tips) {
    if (tip) text += *tip;
    text += "\n\n";
  }
  return text;
}

const char* 失败原因文字(EndCause cause) {
  switch (cause) {
    case EndCause::健康归零: return "健康归零：健康值降到了 0";
    case EndCause::体力归零: return "体力归零：体力值降到了 0";
    case EndCause::物资归零: return "物资归零：物资值降到了 0";
    case EndCause::完成旅程: return "";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

std::string DayOverlay::Text() const {
  return "第" + std::to_string(游戏天数) + "天" + "\n\n健康：" + 属性文字(健康, 健康上限) + "\n体力：" +
         属性文字(体力, 体力上限) + "\n物资：" + 属性文字(物资, 物资上限);
}

}  // namespace rules
