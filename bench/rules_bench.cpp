// What the balance simulator and the saves wait for: whole voyages through the rules alone
// (careful policy, saves off, the shipped tables) and one voyage save / continue with the real
// cipher.
#include <benchmark/benchmark.h>

#include "game/rules/VoyageRules.h"
#include "game/rules/VoyageSave.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "ShippedData.h"
#include "storage/AesCipher.h"

namespace {

using namespace rules;

struct Services {
  FixedClock clock{1'766'620'800};
  MemoryProgression progression;
  MemorySaveStore store;
  NullWarningLog log;
};

void BM_WholeVoyage(benchmark::State& state) {
  Services x;
  PlainTextCipher cipher;
  VoyageContext c{ShippedData(), x.clock, x.progression, x.store, cipher, x.log, false};
  CarefulPolicy policy;
  std::uint64_t seed = 0;
  long long days = 0, won = 0;
  for (auto _ : state) {
    VoyageState s;
    SeedVoyage(s, ++seed);
    VoyageResult r = PlayVoyage(s, c, policy);
    days += r.days;
    won += r.胜利 ? 1 : 0;
    benchmark::DoNotOptimize(r);
  }
  const double voyages = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["days/voyage"] = benchmark::Counter(static_cast<double>(days) / voyages);
  state.counters["won"] = benchmark::Counter(static_cast<double>(won) / voyages);
}
BENCHMARK(BM_WholeVoyage);

// A voyage in mid-course, as a save finds it.
VoyageState MidVoyage(VoyageContext& c) {
  VoyageState s;
  随机天赋(s, c);
  s.天赋选择 = {true, true, true, false};
  开始新游戏(s, c);
  // Set after 开始新游戏, so that starting the voyage cannot overwrite these values.
  s.游戏天数 = 23;
  s.里程 = s.里程数 = 4321.5f;
  s.拥有健康卡 = 2;
  s.健康Debuff = true;
  return s;
}

void BM_SaveVoyage(benchmark::State& state) {
  Services x;
  AesCipher cipher("benchkey", "benchiv");
  VoyageContext c{ShippedData(), x.clock, x.progression, x.store, cipher, x.log};
  const VoyageState s = MidVoyage(c);
  for (auto _ : state) 储存游戏进度(s, c);
  state.counters["bytes"] = static_cast<double>(x.store.GetText(kPlayingKey).size());
}
BENCHMARK(BM_SaveVoyage);

// The same save carrying the log of a whole voyage of 120 days and more (a careful voyage's), the
// longest text a save holds. Goal with the commit of prefs_bench's 16 KB: ≤ 50 µs.
void BM_SaveVoyageWithItsLog(benchmark::State& state) {
  Services x;
  PlainTextCipher plain;
  VoyageContext played{ShippedData(), x.clock, x.progression, x.store, plain, x.log, false};
  played.keepLog = true;
  CarefulPolicy policy;
  VoyageState whole;
  for (std::uint64_t seed = 1; whole.游戏天数 < 120; ++seed) {
    whole = VoyageState();
    SeedVoyage(whole, seed);
    PlayVoyage(whole, played, policy);
  }
  AesCipher cipher("benchkey", "benchiv");
  VoyageContext c{ShippedData(), x.clock, x.progression, x.store, cipher, x.log};
  VoyageState s = MidVoyage(c);
  s.voyageLog = whole.voyageLog;
  for (auto _ : state) 储存游戏进度(s, c);
  state.counters["days"] = static_cast<double>(whole.游戏天数);
  state.counters["bytes"] = static_cast<double>(x.store.GetText(kPlayingKey).size());
}
BENCHMARK(BM_SaveVoyageWithItsLog)->Unit(benchmark::kMicrosecond);

void BM_ContinueVoyage(benchmark::State& state) {
  Services x;
  AesCipher cipher("benchkey", "benchiv");
  VoyageContext c{ShippedData(), x.clock, x.progression, x.store, cipher, x.log};
  储存游戏进度(MidVoyage(c), c);
  VoyageState s;
  for (auto _ : state) {
    std::optional<Outcome> out = 读取继续游戏(s, c);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ContinueVoyage);

}  // namespace
