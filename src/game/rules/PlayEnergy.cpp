#include "game/rules/PlayEnergy.h"

#include <algorithm>
#include <climits>

#include "game/rules/RulesDetail.h"
#include "game/rules/VoyageRules.h"

namespace rules {

using namespace detail;

int DateTimeToStamp(std::int64_t localSeconds) {
  // Truncated to 32 bits first, then eight hours off, wrapping like the 32-bit arithmetic would.
  auto seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(localSeconds));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds) - 28800u);
}

namespace {
int Now(VoyageContext& c) { return DateTimeToStamp(c.clock.NowSeconds()); }

// The stored count as play can make it, 0 to kMaxEnergy: a store may hold anything, and a count
// beyond it would start voyage after voyage.
int StoredEnergy(VoyageContext& c) {
  const int stored = c.store.GetInt(kFatigueCountKey);
  const int kept = std::clamp(stored, 0, kMaxEnergy);
  if (kept != stored) {
    c.log.Warning("the play energy \"" + std::string(kFatigueCountKey) + "\" is " + std::to_string(stored) +
                  ", out of range; it is " + std::to_string(kept) + " now");
    c.store.SetInt(kFatigueCountKey, kept);
  }
  return kept;
}
}  // namespace

void SpendEnergy(VoyageState& s, VoyageContext& c) {
  const int old = s.游戏体力;
  s.游戏体力 -= 1;
  if (old == kMaxEnergy) {
    s.游戏体力计时 = Now(c);
    c.store.SetInt(kFatigueTimeKey, s.游戏体力计时);
  }
  c.store.SetInt(kFatigueCountKey, s.游戏体力);
}

void 初始化游戏体力(VoyageState& s, VoyageContext& c) {
  if (c.store.GetInt(kFatigueTimeKey) == 0) {
    const int now = Now(c);
    c.store.SetInt(kFatigueTimeKey, now);
    c.store.SetInt(kFatigueCountKey, kMaxEnergy);
  }
  s.游戏体力 = StoredEnergy(c);
  s.游戏体力计时 = c.store.GetInt(kFatigueTimeKey);
}

bool 疲劳值检测(VoyageState& s, VoyageContext& c) {
  s.游戏体力 = StoredEnergy(c);
  s.游戏体力计时 = c.store.GetInt(kFatigueTimeKey);
  const std::int64_t since = static_cast<std::int64_t>(Now(c)) - s.游戏体力计时;
  if (since <= s.游戏体力恢复时间) return false;
  // All the steps that are due at once: the fewest 1800 s steps that bring `since` within the
  // refill time (a clock set back gives none).
  constexpr std::int64_t kStep = kEnergyRefillSeconds;
  const std::int64_t steps = (since - s.游戏体力恢复时间 + kStep - 1) / kStep;
  const std::int64_t stamp = s.游戏体力计时 + steps * kStep;
  s.游戏体力计时 = static_cast<int>(std::clamp<std::int64_t>(stamp, INT_MIN, INT_MAX));
  s.游戏体力 = static_cast<int>(std::min<std::int64_t>(s.游戏体力 + steps, kMaxEnergy));
  c.store.SetInt(kFatigueTimeKey, s.游戏体力计时);
  c.store.SetInt(kFatigueCountKey, s.游戏体力);
  return true;
}

int 下次恢复秒数(const VoyageState& s, VoyageContext& c) {
  if (s.游戏体力 >= kMaxEnergy) return -1;
  // The refill comes once more than the refill time has passed since the stamp.
  const std::int64_t left = static_cast<std::int64_t>(s.游戏体力计时) + s.游戏体力恢复时间 + 1 - Now(c);
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, s.游戏体力恢复时间 + 1));
}

std::string 恢复倒计时文字(int seconds) {
  if (seconds < 0) return "";
  const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  const int h = seconds / 3600, m = seconds / 60 % 60, sec = seconds % 60;
  return "下次恢复 " + (h > 0 ? std::to_string(h) + ":" + two(m) : std::to_string(m)) + ":" + two(sec);
}

Outcome 增加疲劳值(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  if (s.游戏体力 > kMaxEnergy - 1) return out;
  s.游戏体力 += 1;
  c.store.SetInt(kFatigueCountKey, s.游戏体力);
  out.events.push_back(events::Changed(Attribute::游戏体力, 1, static_cast<float>(s.游戏体力)));
  return out;
}

}  // namespace rules
