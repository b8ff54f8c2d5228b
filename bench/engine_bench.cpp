// An idle frame must cost next to nothing; a prefs commit of a save-sized text must be quick.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/routine/routine.h"

using namespace engine;

namespace {

// Times two steady costs: ticking a scene of a thousand components whose routines are all waiting,
// and committing a changed 2 KB text to a prefs database in the temp folder. Each benchmark builds
// its state before the timed loop.
struct Idle : Component {};

void BM_IdleFrame(benchmark::State& state) {
  Runtime rt;
  Node* root = rt.scenes().ActiveScene().CreateRoot("root");
  std::vector<Idle*> comps;
  for (int i = 0; i < 1000; ++i) comps.push_back(root->AddChild("n")->AddComponent<Idle>());
  // The lambda captures nothing, so the coroutine stays valid after the temporary closure is gone;
  // a capture would dangle.
  for (int i = 0; i < 1000; ++i)
    comps[i]->StartRoutine([]() -> Routine { co_await Wait::Seconds(1e9); }());
  rt.Tick(0.016);
  for (auto _ : state) rt.Tick(0.016);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_PrefsCommit2KB(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "voyage_bench_prefs";
  std::filesystem::remove_all(dir);
  Prefs::Open((dir / "prefs.db").string());
  std::string text(2048, 'x');
  int i = 0;
  for (auto _ : state) {
    // At i = 2048 the index wraps to 0 and writes 'u' (2048 % 26 = 20) over the earlier 'a'.
    text[i % text.size()] = static_cast<char>('a' + i % 26);
    ++i;
    Prefs::SetString("Save", text);
    Prefs::Save();
  }
  Prefs::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsCommit2KB)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
