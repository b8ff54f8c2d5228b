// voyage_sim: plays many voyages through the voyage rules and reports how they went.
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>

#include "Inputs.h"
#include "Replay.h"
#include "Report.h"
#include "Simulation.h"
#include "game/rules/policy/Policies.h"

namespace {

// Redraws one line on the terminal's error stream until the run is over.
class ProgressBar {
 public:
  ProgressBar(const std::atomic<std::int64_t>& done, std::int64_t total) : _done(done), _total(total) {
    // The thread starts in the constructor's body, when every member it reads, the flag and start
    // time included, is already initialised.
    _thread = std::thread([this] {
      std::unique_lock lock(_mutex);
      // The flag is read under the mutex, which wait_for gives up while it sleeps. The wait has no
      // predicate: an early wake-up only redraws the line sooner.
      while (!_over) {
        Draw();
        _wake.wait_for(lock, std::chrono::milliseconds(100));
      }
      // The last drawing in the loop can be up to 100 ms old, so one more shows the final count
      // before the line is ended.
      Draw();
      std::fputc('\n', stderr);
    });
  }
  ~ProgressBar() {
    {
      // Setting the flag under the lock means the thread cannot miss the wake-up between its check
      // and its wait. The inner scope frees the lock before the join; held any longer, it would
      // keep the thread from waking and the join would never return.
      std::lock_guard lock(_mutex);
      _over = true;
    }
    _wake.notify_one();
    _thread.join();
  }

 private:
  void Draw() {
    const std::int64_t done = _done.load(std::memory_order_relaxed);
    // Whole-number division into 40 cells: 2500 of 10000 voyages fill 10. Simulate never counts
    // past the total, so the padding of 40 - filled cannot go negative; the max keeps a total of 0
    // from dividing by zero.
    const int filled = static_cast<int>(40 * done / std::max<std::int64_t>(_total, 1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    std::fprintf(stderr, "\r[%s%s] %lld/%lld voyages, %.1f s", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(40 - filled), ' ').c_str(), static_cast<long long>(done),
                 static_cast<long long>(_total), seconds);
    std::fflush(stderr);
  }

  // Held by reference, so the counter must outlive the bar.
  const std::atomic<std::int64_t>& _done;
  std::int64_t _total;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _over = false;
  std::thread _thread;
};

bool WriteFile(const std::string& path, const std::string& what,
               const std::function<void(std::ostream&)>& write) {
  if (path == "-") {
    write(std::cout);
    return true;
  }
  std::ofstream out(path, std::ios::binary);
  if (out) write(out);
  // Tested after the writing, so one message covers both a file that did not open and a stream
  // that failed during the write.
  if (!out) {
    std::cerr << "voyage_sim: cannot write the " << what << " to " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays many voyages through the voyage rules with a policy and reports the balance"};
  sim::SimOptions options;
  // hardware_concurrency may return 0 when the count is unknown; the run then takes one thread.
  options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string dataDir = VOYAGE_DATA_DIR;
  std::string skills = "none";
  std::vector<int> traits;
  std::string csvPath;
  std::string svgPath;
  std::vector<std::string> policies(rules::kPolicyNames.begin(), rules::kPolicyNames.end());

  app.add_option("-n,--voyages", options.voyages, "Voyages to play")->capture_default_str()->check(CLI::Range(1LL, 1'000'000'000LL));
  app.add_option("-s,--seed", options.seed, "Base seed; each voyage's seed comes from it and the voyage's number")
      ->capture_default_str();
  app.add_option("-j,--jobs", options.jobs, "Threads (the report is the same for any number)")
      ->capture_default_str()
      ->check(CLI::Range(1, 1024));
  app.add_option("-p,--policy", options.policy, "Who plays")->capture_default_str()->check(CLI::IsMember(policies));
  app.add_option("-t,--traits", traits, "Three trait ids for every voyage (default: the policy chooses from the deal)")
      ->expected(3)
      ->delimiter(',');
  app.add_option("-k,--skills", skills, "Skill tree: none, full, or a file (the game's prefs.db or a \"Save\" text)")
      ->capture_default_str();
  app.add_option("--data", dataDir, "Folder of the table sources (<asset name>.json)")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  app.add_option("--max-days", options.maxDays, "A voyage still under way then counts as unfinished")
      ->capture_default_str()
      ->check(CLI::Range(1, 1'000'000));
  std::string code;
  app.add_option("--code", code, "Sail this voyage code once and print its log (the policy plays)");
  app.add_option("--csv", csvPath, "Write the report as CSV to this file (- for standard output, instead of the table)");
  app.add_option("--svg", svgPath, "Write the charts (voyage length, win rate per trait) as SVG to this file");
  try {
    // CLI::Success derives from CLI::ParseError, so it has to be caught first, or --help would end
    // as a usage error with status 2.
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "voyage_sim: " << e.what() << " (see --help)\n";
    return 2;
  }

  try {
    const DataPool data = sim::LoadTableFolder(dataDir);
    options.skills = sim::SkillPreset(data, skills);
    // A replay returns from here, before any tally exists, so the CSV and SVG paths go unused.
    if (!code.empty()) {
      const rules::CodeReading read = rules::ReadVoyageCode(code, rules::CodeTraits(data));
      if (!read.code) {
        std::cerr << "voyage_sim: --code " << code << ": " << rules::CodeProblemTip(read.problem) << "\n";
        return 2;
      }
      sim::ReplayCode(data, options, *read.code, std::cout);
      return 0;
    }
    // Left empty without --traits, which is what makes the runner let the policy choose.
    if (!traits.empty()) options.traits = std::array<int, 3>{traits[0], traits[1], traits[2]};

    std::atomic<std::int64_t> done{0};
    sim::Tally tally;
    {
      // The bar lives only in this scope: its line is finished before the table is printed, and
      // also before the error message if Simulate throws.
      std::optional<ProgressBar> bar;
      if (isatty(STDERR_FILENO)) bar.emplace(done, options.voyages);
      tally = sim::Simulate(data, options, &done);
    }

    sim::RunDescription run{options.policy,
                            traits.empty() ? "chosen by the policy"
                                           : std::to_string(traits[0]) + "," + std::to_string(traits[1]) + "," +
                                                 std::to_string(traits[2]),
                            skills, options.seed, options.maxDays};
    bool written = true;
    if (csvPath != "-") sim::WriteTable(std::cout, tally, data, run);
    if (!csvPath.empty()) {
      // &= still runs the SVG step after a failed CSV, and either failure makes the exit status 1.
      written &= WriteFile(csvPath, "CSV", [&](std::ostream& out) { sim::WriteCsv(out, tally, data, run); });
    }
    if (!svgPath.empty()) {
      written &= WriteFile(svgPath, "SVG", [&](std::ostream& out) { sim::WriteSvg(out, tally, data, run); });
    }
    return written ? 0 : 1;
  } catch (const std::exception& e) {
    // Failures on worker threads arrive here too, since Simulate rethrows the first one after
    // joining them.
    std::cerr << "voyage_sim: " << e.what() << "\n";
    return 1;
  }
}
