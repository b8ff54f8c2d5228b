// The one main() of every benchmark program: each run's context names the build its figures
// come from (build type and compiler flags), next to what Google Benchmark prints itself.
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  benchmark::AddCustomContext("build_type", BENCH_BUILD_TYPE);
  benchmark::AddCustomContext("cxx_flags", BENCH_CXX_FLAGS);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
