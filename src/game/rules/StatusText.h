// The texts and choices of the voyage screen's status refresh, worked out from the state so the
// screen only writes them into its widgets.
#pragma once

#include <string>

#include "game/rules/VoyageState.h"

namespace rules {

// A number in its shortest form: 100, 12.5, -3.
std::string ShortNumber(double v);

// "第" day "天".
std::string 天数文字(int 游戏天数);
// "行动点：" and the points.
std::string 行动点文字(int 行动点数);
// Bar text: the shown value (clamped to 0..maximum, as the bar shows it), "/", the maximum.
std::string 属性文字(int value, float maximum);

// The active debuffs: "疾病  ", "风暴  ", "饥荒  " in this order in "#FF856C", or "  无" in
// "#FBE5AE" when none is active.
struct DebuffList {
  std::string text;
  const char* colour;
};
DebuffList 事件显示文字(const VoyageState& s);

// Enough action points for a draw (the draw button shows dimmed otherwise).
inline bool 能抽卡(const VoyageState& s) { return s.行动点数 >= s.抽卡消耗; }

// Bar fill colour index: 0 above 50, 1 above 20, 2 otherwise.
int 变色序号(int value);
// The word beside a bar for its state, so a low bar reads without its colour: none, "偏低", "危急".
const char* 警示文字(int 变色序号);

// Event picture: 0 calm sea, 1 storm, 2 disease, 3 famine (famine wins over disease, disease
// over storm).
int 事件图片序号(const VoyageState& s);

// The mileage percentage text " 34.56% " (shown value / maximum × 100, three decimals at most)
// and its alignment: left while below 400, right above 9500, centred otherwise.
std::string 里程文字(float 里程数, int 最大里程);
enum class 对齐 { 左, 中, 右 };
对齐 里程对齐(float 里程数);

}  // namespace rules
