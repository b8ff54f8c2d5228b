// The state of one voyage: every field of the voyage controller under its own name, in the
// controller's order, followed by the few values the rules decide although screens show them
// (bar maxima, the mileage the bar shows, the debuff prompt's records, the talent hand, the event
// on show), and the voyage's random source. The game session owns the voyage the game plays; the
// controller and the screens read and write that one state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/VoyageRandom.h"

namespace rules {

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct VoyageState {
  bool _isPromptCard = false;  // a drawn card is on show; further draws are ignored
  int 游戏体力 = 0;             // play energy 0..5
  int 游戏体力计时 = 0;         // stamp of the last energy refill step
  int 游戏体力恢复时间 = 1800;  // seconds per refill step
  int 游戏天数 = 0;
  int 健康 = 0;
  int 每日健康减少 = 0;
  int 健康卡恢复点数 = 0;
  int 体力 = 0;
  int 每日体力减少 = 0;
  int 体力卡恢复点数 = 0;
  int 物资 = 0;
  int 每日物资减少 = 0;
  int 物资卡恢复点数 = 0;
  int 最大里程 = 0;
  float 里程 = 0;
  int 行动点数 = 0;
  int 每日行动恢复 = 0;
  float 里程卡01概率 = 0;  // never read by the draw: card 01 takes what the others leave
  float 里程卡02概率 = 0;
  float 里程卡03概率 = 0;
  float 里程卡04概率 = 0;
  float 里程卡05概率 = 0;
  float 物资卡概率 = 0;
  float 健康卡概率 = 0;
  float 体力卡概率 = 0;
  std::array<int, 3> 天赋编号{};
  float 体力Debuff概率 = 0;
  float 物资Debuff概率 = 0;
  float 健康Debuff概率 = 0;
  float 物资措施卡概率 = 0;
  float 健康措施卡概率 = 0;
  float 体力措施卡概率 = 0;
  int 体力Debuff额外减少 = 0;
  int 物资Debuff额外减少 = 0;
  int 健康Debuff额外减少 = 0;
  int 抽卡消耗 = 0;
  bool 健康Debuff = false;  // disease
  bool 体力Debuff = false;  // storm
  bool 物资Debuff = false;  // famine
  int 抽卡次数 = 0;
  int 解决事件次数 = 0;
  int 宝箱天数 = 0;      // days until the reward box opens (0 = open)
  int 宝箱消失天数 = 0;  // day transitions the open box stays
  std::vector<int> 事件触发顺序;
  bool 事件解决 = false;
  std::string 事件顺序记录;  // the order as text, each id followed by "#"
  int 游戏结束获得积分 = 0;
  int 拥有健康卡 = 0;
  int 拥有体力卡 = 0;
  int 拥有物资卡 = 0;
  int 拥有健康措施卡 = 0;
  int 拥有体力措施卡 = 0;
  int 拥有物资措施卡 = 0;
  Vector3 _valueTipOffset{15, 0, 0};

  // ---- decided by the rules, shown by the screens -------------------------------------------
  // Maxima of the three attribute bars of the voyage screen (100 unless a trait raised them).
  float 健康上限 = 100;
  float 体力上限 = 100;
  float 物资上限 = 100;
  // The mileage the voyage screen's bar shows (its own counter, fed by every mileage gain).
  float 里程数 = 0;
  // The debuff prompt's view of the flags at its last check.
  bool 物资记录 = false;
  bool 健康记录 = false;
  bool 体力记录 = false;
  // The talent hand: the four offered trait ids and which of the four toggles are on.
  std::array<int, 4> 天赋候选{};
  std::array<bool, 4> 天赋选择{};
  // Id of the event on the event panel (当前事件), 0 before the first one.
  int 当前事件 = 0;
  // Every draw of the voyage. The deal of the traits draws from the seed's stream; the voyage
  // itself starts a stream of its own from the seed once the traits are chosen, so the seed and
  // the three traits (the voyage's code) fix every draw after, however the deal went.
  VoyageRandom random;
  std::uint64_t seed = 0;
  // The voyage's code once it has started; empty when its seed is beyond what a code carries or
  // the save it was continued from had none.
  std::string voyageCode;
  // The voyage's log (VoyageLog.h), saved with it.
  std::string voyageLog;
};

}  // namespace rules
