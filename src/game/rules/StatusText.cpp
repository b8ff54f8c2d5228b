/*
 * Turns voyage numbers and debuff flags into display strings, colours and indexes, keeping no
 * state between calls. Bar and mileage texts both go through ShortNumber, so non-finite values and
 * negative zero are turned into a plain 0 in one place.
 */
#include "game/rules/StatusText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rules {

std::string ShortNumber(double v) {
  if (!std::isfinite(v)) v = 0;
  if (v == 0) v = 0;  // no "-0"
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::string 天数文字(int 游戏天数) { return "第" + std::to_string(游戏天数) + "天"; }

std::string 行动点文字(int 行动点数) { return "行动点：" + std::to_string(行动点数); }

std::string 属性文字(int value, float maximum) {
  // The lower bound follows a negative maximum down because std::clamp needs low <= high. With
  // maximum 100, a value of 130 shows "100/100" and -5 shows "0/100".
  float shown = std::clamp(static_cast<float>(value), std::min(0.0f, maximum), maximum);
  return ShortNumber(shown) + "/" + ShortNumber(maximum);
}

DebuffList 事件显示文字(const VoyageState& s) {
  DebuffList list{"", "#FF856C"};
  if (s.健康Debuff) list.text += "疾病  ";
  if (s.体力Debuff) list.text += "风暴  ";
  if (s.物资Debuff) list.text += "饥荒  ";
  if (list.text.empty()) list = DebuffList{"  无", "#FBE5AE"};
  return list;
}

int 变色序号(int value) {
  if (value > 50) return 0;
  if (value > 20) return 1;
  return 2;
}

const char* 警示文字(int 变色序号) {
  switch (变色序号) {
    case 0: return "";
    case 1: return "偏低";
    default: return "危急";
  }
}

int 事件图片序号(const VoyageState& s) {
  // Later tests overwrite earlier ones, so their order is the priority.
  int picture = 0;
  if (s.体力Debuff) picture = 1;
  if (s.健康Debuff) picture = 2;
  if (s.物资Debuff) picture = 3;
  return picture;
}

std::string 里程文字(float 里程数, int 最大里程) {
  // A maximum of 0 gives 0 instead of dividing; 1000 of 3000 ends as " 33.333% ".
  double percent = 最大里程 != 0 ? static_cast<double>(里程数) / 最大里程 * 100.0 : 0.0;
  percent = std::round(percent * 1000.0) / 1000.0;
  return " " + ShortNumber(percent) + "% ";
}

对齐 里程对齐(float 里程数) {
  if (里程数 < 400) return 对齐::左;
  if (里程数 > 9500) return 对齐::右;
  return 对齐::中;
}

}  // namespace rules
