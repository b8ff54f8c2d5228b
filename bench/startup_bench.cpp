// What a player waits for and what the game costs the device, measured from outside on the real
// binary, each beside minimal_sdl_program (one line of Chinese in the same font, one frame) spawned
// the same way, the two taking turns in one loop:
// - process start to first frame, offscreen and (with a DISPLAY, e.g. under xvfb-run) in a window,
//   for a returning player: `voyage --mark-first-frame` prints a line once the first frame is
//   drawn (in a window: presented); that frame shows the studio's name, so both draw text; the
//   time to exit is reported beside it (goal: window ≤ 1.2 × the minimal program);
// - a returning player's launch in a window to the interactive home screen (the line
//   "interactive", after the frame in which the home screen starts taking taps; goal ≤ 1.5 s);
// - peak memory (max RSS of the child, from wait4) at the home screen, drawn offscreen, and after
//   200+ days of voyages played by the careful autoplay, every frame drawn offscreen (several
//   voyages of one seed in one process add up the days); goal ≤ 2 × the minimal program;
// - the game's binary stripped (goal ≤ 5 MB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl/fonts.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  double firstFrameMs = -1;  // when "first frame" came on its stdout; -1: never
  double interactiveMs = -1;  // when "interactive" came
  double exitMs = 0;
  double peakMb = 0;  // max resident set size
  int exitCode = -1;
  std::string out;
};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs a program to its end, its stdout read as it comes, its stderr dropped; `stopAt`: a line
// that ends the run (the child is asked to quit with SIGTERM once it has come).
Child Spawn(const std::vector<std::string>& args, std::string stopAt = {}) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Child child;
  const auto start = Clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (failed) {
    close(pipeFds[0]);
    throw std::runtime_error("cannot start " + args[0]);
  }
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    child.out.append(buffer, static_cast<size_t>(n));
    if (child.firstFrameMs < 0 && child.out.find("first frame\n") != std::string::npos) child.firstFrameMs = MsSince(start);
    if (child.interactiveMs < 0 && child.out.find("interactive\n") != std::string::npos) child.interactiveMs = MsSince(start);
    if (!stopAt.empty() && child.out.find(stopAt + "\n") != std::string::npos) {
      kill(pid, SIGTERM);
      stopAt.clear();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  child.exitMs = MsSince(start);
  child.peakMb = usage.ru_maxrss / 1024.0;  // Linux reports kilobytes
  child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 0 : -1;
  return child;
}

// A saves folder of a returning player: the terms accepted, the home screen reached once.
const std::string& PlayerFolder() {
  static const std::string dir = [] {
    const fs::path d = fs::path(BENCH_TMP_DIR) / "startup-player";
    fs::remove_all(d);
    const Child first = Spawn({VOYAGE_APP, "--headless", "--frames", "300", "--accept-terms", "--data-dir", d.string()});
    if (first.out.find("Start-up finished") == std::string::npos)
      throw std::runtime_error("the first launch did not reach the home screen: " + first.out);
    return d.string();
  }();
  return dir;
}

std::vector<std::string> MinimalProgram(bool window) {
  const engine::FontFace& face = engine::ChineseFontFace(false);
  std::vector<std::string> args{MINIMAL_SDL_PROGRAM, face.file, std::to_string(face.index)};
  if (window) args.push_back("--window");
  return args;
}

std::vector<std::string> GameToFirstFrame(bool window) {
  std::vector<std::string> args{VOYAGE_APP, "--frames", "1", "--mark-first-frame", "--data-dir", PlayerFolder()};
  if (!window) args.push_back("--offscreen");
  return args;
}

bool NoDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return false;
  state.SkipWithError("no DISPLAY: run under xvfb-run -a for the window figures");
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The game's first frame (manual time), the minimal program's spawned just before it in the same
// iteration; medians of both, their ratio, the game's exit and memory as counters.
void TimeFirstFrame(benchmark::State& state, bool window) {
  if (window && NoDisplay(state)) return;
  std::vector<double> game, minimal;
  double exitMs = 0, peakMb = 0;
  for (auto _ : state) {
    const Child m = Spawn(MinimalProgram(window));
    const Child c = Spawn(GameToFirstFrame(window));
    if (c.exitCode != 0 || c.firstFrameMs < 0 || m.firstFrameMs < 0) {
      state.SkipWithError("a program showed no first frame");
      return;
    }
    state.SetIterationTime(c.firstFrameMs / 1000);
    game.push_back(c.firstFrameMs);
    minimal.push_back(m.firstFrameMs);
    exitMs += c.exitMs;
    peakMb += c.peakMb;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_median_ms"] = Median(game);
  state.counters["minimal_median_ms"] = Median(minimal);
  state.counters["ratio"] = Median(game) / Median(minimal);
  state.counters["exit_ms"] = exitMs / n;
  state.counters["peak_MB"] = peakMb / n;
}

void BM_FirstFrameOffscreen(benchmark::State& state) { TimeFirstFrame(state, false); }
void BM_FirstFrameWindow(benchmark::State& state) { TimeFirstFrame(state, true); }
BENCHMARK(BM_FirstFrameOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A returning player's launch in a window, to the frame after which the home screen takes taps
// (the logos played through, not skipped); the window is then closed.
void BM_RepeatLaunchToInteractiveHome(benchmark::State& state) {
  if (NoDisplay(state)) return;
  std::vector<double> ms;
  for (auto _ : state) {
    const Child c = Spawn({VOYAGE_APP, "--mark-first-frame", "--data-dir", PlayerFolder()}, "interactive");
    if (c.interactiveMs < 0) {
      state.SkipWithError("the home screen never became interactive");
      return;
    }
    state.SetIterationTime(c.interactiveMs / 1000);
    ms.push_back(c.interactiveMs);
  }
  state.counters["median_ms"] = Median(ms);
}
BENCHMARK(BM_RepeatLaunchToInteractiveHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The game's peak memory over a run, beside the minimal program's, spawned in the same loop.
void PeakMemory(benchmark::State& state, const std::vector<std::string>& args) {
  double game = 0, minimal = 0;
  for (auto _ : state) {
    const Child c = Spawn(args);
    if (c.exitCode != 0) {
      state.SkipWithError((args[0] + " failed").c_str());
      return;
    }
    if (const auto at = c.out.find("Autoplay sailed "); at != std::string::npos) {
      const int days = std::atoi(c.out.c_str() + at + 16);
      state.counters["days"] = days;
      if (days < 200) {
        state.SkipWithError("the autoplay sailed fewer than 200 days: give it more frames");
        return;
      }
    }
    game += c.peakMb;
    minimal += Spawn(MinimalProgram(false)).peakMb;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["peak_MB"] = game / n;
  state.counters["minimal_peak_MB"] = minimal / n;
  state.counters["ratio"] = game / minimal;
}

void BM_PeakMemoryHomeScreen(benchmark::State& state) {
  // 240 frames: the returning player's start-up is over and the home screen drawn.
  PeakMemory(state, {VOYAGE_APP, "--offscreen", "--frames", "240", "--data-dir", PlayerFolder()});
}
BENCHMARK(BM_PeakMemoryHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PeakMemoryAfter200DaysDrawn(benchmark::State& state) {
  const fs::path dir = fs::path(BENCH_TMP_DIR) / "startup-voyages";
  fs::remove_all(dir);
  // About 60000 frames of careful play per 70 days with seed 1, every one drawn.
  PeakMemory(state, {VOYAGE_APP, "--offscreen", "--autoplay", "careful", "--seed", "1", "--frames", "200000",
                     "--accept-terms", "--data-dir", dir.string()});
}
BENCHMARK(BM_PeakMemoryAfter200DaysDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StrippedBinarySize(benchmark::State& state) {
  const std::string stripped = (fs::path(BENCH_TMP_DIR) / "voyage-stripped").string();
  for (auto _ : state)
    if (Spawn({"/usr/bin/strip", "-o", stripped, VOYAGE_APP}).exitCode != 0) {
      state.SkipWithError("strip failed");
      return;
    }
  state.counters["stripped_MB"] = static_cast<double>(fs::file_size(stripped)) / (1024.0 * 1024.0);
  state.counters["unstripped_MB"] = static_cast<double>(fs::file_size(VOYAGE_APP)) / (1024.0 * 1024.0);
  fs::remove(stripped);
}
BENCHMARK(BM_StrippedBinarySize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
