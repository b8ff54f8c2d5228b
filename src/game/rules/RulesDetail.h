// Small helpers shared by the rule files (not part of the public headers).
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/rules/Outcome.h"
#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageState.h"

namespace rules::detail {

// The mileage that completes the voyage.
inline constexpr float kVoyageLength = 10000;

// A constant's val_1. A key missing from the table is a data error: say which.
inline int Constant(const DataPool& data, const char* key) {
  const Constants_Values* c = data.CVPool.find(key);
  if (!c) throw std::runtime_error(std::string("Constants_Values has no \"") + key + "\"");
  return c->val_1;
}

// Toward zero, stopping at the ends of the int range (data amounts may be anything).
inline int Trunc(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// a + b without overflowing: amounts come from the data tables.
inline int Add(int a, int b) {
  int sum;
  if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
    return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

// An event comes on the days that are a multiple of this (the first day of a voyage included).
inline constexpr int kEventEveryDays = 5;

// The event of a day: entry 游戏天数 / 5 of the event order. A voyage longer than the events
// table wraps around the order instead of running out. The order must not be empty.
inline int EventOfDay(const VoyageState& s) {
  const int n = static_cast<int>(s.事件触发顺序.size());
  int entry = (s.游戏天数 / kEventEveryDays) % n;
  if (entry < 0) entry += n;
  return s.事件触发顺序[entry];
}

// The attributes and debuffs an operation may change, taken before it so that what changed is
// reported afterwards as events. Nothing is taken when the list keeps none of those events.
struct Watched {
  bool on = false;
  int 健康 = 0, 体力 = 0, 物资 = 0, 行动点数 = 0;
  float 里程 = 0;
  bool 疾病 = false, 风暴 = false, 饥荒 = false;

  static constexpr EventKinds kReported{VoyageEvent::Kind::AttributeChanged, VoyageEvent::Kind::DebuffCaught,
                                        VoyageEvent::Kind::DebuffCured};

  static Watched Of(const VoyageState& s, const VoyageEvents& out) {
    if (!out.KeepsAnyOf(kReported)) return {};
    return {true, s.健康, s.体力, s.物资, s.行动点数, s.里程, s.健康Debuff, s.体力Debuff, s.物资Debuff};
  }
  // AttributeChanged for each value that moved, then DebuffCaught or DebuffCured for each flag.
  void ReportChanges(const VoyageState& s, VoyageEvents& out) const {
    if (on) ReportAll(s, out);
  }
  // `change` done between Of and ReportChanges: nothing taken or kept when the list keeps none of
  // those events (the simulator's card uses).
  template <class Change>
  static void Around(VoyageState& s, VoyageEvents& out, Change&& change) {
    if (!out.KeepsAnyOf(kReported)) {
      change();
      return;
    }
    const Watched before = Of(s, out);
    change();
    before.ReportAll(s, out);
  }

 private:
  [[gnu::noinline]] void ReportAll(const VoyageState& s, VoyageEvents& out) const {
    Moved(out, Attribute::健康, float(健康), float(s.健康));
    Moved(out, Attribute::体力, float(体力), float(s.体力));
    Moved(out, Attribute::物资, float(物资), float(s.物资));
    Moved(out, Attribute::行动点数, float(行动点数), float(s.行动点数));
    Moved(out, Attribute::里程, 里程, s.里程);
    Flipped(out, Debuff::疾病, 疾病, s.健康Debuff);
    Flipped(out, Debuff::风暴, 风暴, s.体力Debuff);
    Flipped(out, Debuff::饥荒, 饥荒, s.物资Debuff);
  }
  static void Moved(VoyageEvents& out, Attribute attribute, float before, float now) {
    if (now != before) out.push_back(events::Changed(attribute, now - before, now));
  }
  static void Flipped(VoyageEvents& out, Debuff debuff, bool before, bool now) {
    if (now != before)
      out.push_back(events::WithDebuff(now ? VoyageEvent::Kind::DebuffCaught : VoyageEvent::Kind::DebuffCured, debuff));
  }
};

// The counter's current value + 1, through the achievement store.
inline void CountUp(VoyageContext& c, Counter key) { c.progression.计数加一(key); }

}  // namespace rules::detail
