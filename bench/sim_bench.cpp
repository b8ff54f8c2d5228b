// What a designer waits for: a balance run of the simulator (careful policy, saves off, the
// shipped tables), in voyages per second on one thread and spread over N threads, beside its
// floor: the same voyages driven straight through the same rules.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Inputs.h"
#include "Simulation.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/CarefulPolicy.h"

namespace {

using namespace rules;

const DataPool& Shipped() {
  static const DataPool pool = sim::LoadTableFolder(VOYAGE_DATA_DIR);
  return pool;
}

// The floor: the simulator's voyages (same seeds, same draws in the same order) with the careful
// policy called as itself rather than through the policy interface and the observer, counted
// into the same tally. The order of the operations is PlayChosenVoyage's, written out here so
// nothing sits between the rules and the loop; the rules themselves are the library's.
class Floor {
 public:
  explicit Floor(const DataPool& data) : _data(data), _counter(data) {
    _context.reported = {VoyageEvent::Kind::EventOpened, VoyageEvent::Kind::EventAwaited};
  }

  sim::Tally Run(std::uint64_t baseSeed, std::int64_t voyages, int maxDays) {
    _counter = sim::VoyageCounter(_data);
    for (std::int64_t v = 0; v < voyages; ++v) Play(sim::VoyageSeed(baseSeed, v), maxDays);
    return _counter.tally;
  }

 private:
  void Play(std::uint64_t seed, int maxDays) {
    _progression.Reset({});
    _counter.NewVoyage();
    VoyageState s;
    SeedVoyage(s, seed);
    随机天赋(s, _context);
    _counter.Look(s);
    for (int index : _policy.ChooseTraits(s, _data)) 选择该天赋(s, index, true);
    确认选择(s);

    Outcome day = 开始新游戏(s, _context);
    Answer(s, day);
    const VoyageEvent* end = day.events.Ending();
    const int firstDay = s.游戏天数;
    while (!end && s.游戏天数 - firstDay < maxDays) {
      while (!end) {
        _counter.Look(s);
        const VoyagePolicy::Action action = _policy.NextAction(s, _data);
        if (action.kind == VoyagePolicy::Action::Kind::NextDay) break;
        const int drawsBefore = s.抽卡次数;
        const Outcome done = action.kind == VoyagePolicy::Action::Kind::Draw      ? 抽卡动作(s, _context)
                             : action.kind == VoyagePolicy::Action::Kind::UseCard ? 使用卡片(s, _context, action.card)
                                                                                   : 宝箱按钮方法(s, _context);
        if (action.kind == VoyagePolicy::Action::Kind::Draw) 抽卡显示结束(s, _context);
        end = done.events.Ending();
        if (action.kind == VoyagePolicy::Action::Kind::Draw && s.抽卡次数 == drawsBefore) break;
      }
      if (end) break;
      day = 进入下一天(s, _context);
      if ((end = day.events.Ending())) break;
      day = 进入下一天后半(s, _context);
      Answer(s, day);
      end = day.events.Ending();
    }

    VoyageResult r;
    r.days = s.游戏天数;
    r.draws = s.抽卡次数;
    if (end) {
      const bool won = end->won;
      r.cause = end->cause;
      显示结束故事(s, _context);
      r.胜利 = won;
      r.score = VoyageScore(s, _context.Constants().pointSuccess, won);
      r.points = s.游戏结束获得积分;
    }
    _counter.Finished(s, r);
  }

  // The event `o` opens (a new voyage) or shows (a day's second half), answered; its end, if it
  // ended the voyage, joins o's events.
  void Answer(VoyageState& s, Outcome& o) {
    const VoyageEvent* open = o.events.Find(VoyageEvent::Kind::EventOpened);
    if (!open) open = o.events.Find(VoyageEvent::Kind::EventAwaited);
    if (!open) return;
    const Events_Data* event = _data.EDPool.find(open->id);
    if (!event) return;
    _counter.Look(s);
    const bool one = _policy.ChooseOption(s, *event);
    _counter.Answered(event->event_id, one);
    const Outcome answer = 选项使用(s, _context, one);
    if (const VoyageEvent* e = answer.events.Ending()) o.events.push_back(*e);
  }

  const DataPool& _data;
  sim::VoyageCounter _counter;
  CarefulPolicy _policy;
  FixedClock _clock{1'766'620'800};
  MemorySaveStore _store;
  PlainTextCipher _cipher;
  NullWarningLog _log;
  MemoryProgression _progression;
  VoyageContext _context{_data, _clock, _progression, _store, _cipher, _log, false};
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The simulator on one thread and its floor in turns over the same voyages. A floor whose tally
// differs from the simulator's no longer plays the same voyages: the program stops, loudly.
void BM_SimulatorBesideFloor(benchmark::State& state) {
  sim::SimOptions options;
  options.voyages = 4000;
  Floor floor(Shipped());
  double simSeconds = 0, floorSeconds = 0;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    options.seed = ++seed;
    auto t0 = std::chrono::steady_clock::now();
    const sim::Tally simulated = sim::Simulate(Shipped(), options);
    auto t1 = std::chrono::steady_clock::now();
    const sim::Tally floored = floor.Run(options.seed, options.voyages, options.maxDays);
    auto t2 = std::chrono::steady_clock::now();
    simSeconds += Seconds(t1 - t0);
    floorSeconds += Seconds(t2 - t1);
    if (!(simulated == floored)) {
      std::fprintf(stderr, "sim_bench: the floor's tally differs from the simulator's for seed %llu\n",
                   static_cast<unsigned long long>(options.seed));
      std::exit(1);
    }
  }
  const double voyages = static_cast<double>(state.iterations()) * static_cast<double>(options.voyages);
  state.counters["sim_per_s"] = voyages / simSeconds;
  state.counters["floor_per_s"] = voyages / floorSeconds;
  state.counters["sim_vs_floor"] = floorSeconds / simSeconds;
  state.SetItemsProcessed(static_cast<std::int64_t>(voyages) * 2);
}
BENCHMARK(BM_SimulatorBesideFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Spread over N threads. Beside the voyages per second (which a busy machine holds down), the
// CPU time of all threads per voyage: flat from one thread to N when the threads share nothing.
void BM_SimulateVoyages(benchmark::State& state) {
  sim::SimOptions options;
  options.jobs = static_cast<int>(state.range(0));
  options.voyages = 4000 * options.jobs;
  std::uint64_t seed = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    options.seed = ++seed;
    const double before = ProcessSeconds();
    benchmark::DoNotOptimize(sim::Simulate(Shipped(), options));
    cpuSeconds += ProcessSeconds() - before;
  }
  const double voyages = static_cast<double>(state.iterations()) * static_cast<double>(options.voyages);
  state.counters["cpu_us_per_voyage"] = cpuSeconds / voyages * 1e6;
  state.SetItemsProcessed(state.iterations() * options.voyages);
}
BENCHMARK(BM_SimulateVoyages)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SimulateFullTree(benchmark::State& state) {
  sim::SimOptions options;
  options.skills = sim::SkillPreset(Shipped(), "full");
  options.voyages = 2000;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    options.seed = ++seed;
    benchmark::DoNotOptimize(sim::Simulate(Shipped(), options));
  }
  state.SetItemsProcessed(state.iterations() * options.voyages);
}
BENCHMARK(BM_SimulateFullTree)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
