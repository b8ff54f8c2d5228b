// What a designer waits for: a balance run of the simulator (careful policy, saves off, the
// shipped tables), in voyages per second on one thread and spread over N threads.
#include <benchmark/benchmark.h>

#include "Inputs.h"
#include "Simulation.h"

namespace {

const DataPool& Shipped() {
  static const DataPool pool = sim::LoadTableFolder(VOYAGE_DATA_DIR);
  return pool;
}

void BM_SimulateVoyages(benchmark::State& state) {
  sim::SimOptions options;
  options.jobs = static_cast<int>(state.range(0));
  options.voyages = 2000 * options.jobs;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    options.seed = ++seed;
    benchmark::DoNotOptimize(sim::Simulate(Shipped(), options));
  }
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
