// The kill test: the game runs headless (playing by itself when it can), is killed with SIGKILL at
// random moments and relaunched on the same data folder, again and again. After every kill the
// saves must hold:
//   - the prefs store opens (through the game's own store code);
//   - "Playing" is absent, or decrypts and parses as a voyage under way or as the finished record;
//   - "Save" is absent, or decrypts and parses;
//   - skill points and achievement counters never go down;
//   - the voyage is no older than the last commit seen before the kill (the harness watches the
//     store through a read-only connection while the game runs);
//   - a save on an event day that says its event is answered was written after the answer (the
//     game logs each answer before the frame that commits it), so a continue of any other save of
//     that day reopens the event;
//   - with --copies 2, two copies race for the folder: one plays, the other exits with code 7.
// Prints "kills survived: S / kills made: K"; exits 1 when any kill broke a promise.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "save_checks.h"

namespace fs = std::filesystem;
using namespace killtest;

namespace {

// Reads committed values while the game runs, the way any other reader of an SQLite file would.
class Watcher {
 public:
  explicit Watcher(const std::string& file) : _file(file) {}
  ~Watcher() { Close(); }
  // False when the store could not be read just now (not created yet, busy): nothing is known.
  bool ReadPlaying(std::optional<std::string>& value) {
    if (!_db && (!fs::exists(_file) ||
                 sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)) {
      Close();
      return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT svalue FROM prefs WHERE key = 'Playing'", -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      return false;
    }
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
      value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else if (rc == SQLITE_DONE)
      value.reset();
    sqlite3_finalize(st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
  }
  void Close() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
  }

 private:
  std::string _file;
  sqlite3* _db = nullptr;
};

pid_t Launch(const std::vector<std::string>& args, const std::string& logFile) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

bool Offers(const std::string& app, const std::string& option) {
  std::string command = app + " --help 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return false;
  std::string text;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
  pclose(p);
  return text.find(option) != std::string::npos;
}

// Whether the process has the file open (Linux: its /proc fd links): a copy that plays has its store
// open, one still starting or refused has not.
bool HasOpen(pid_t pid, const std::string& file) {
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(file, ec);
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec))
    if (fs::read_symlink(fd.path(), ec) == target) return true;
  return false;
}

// The events the game's log of its last run says were answered, by event key (see EventKeyOfDay).
void AddAnsweredEvents(const std::string& gameLog, std::set<int>& answered) {
  std::ifstream in(gameLog);
  const std::string mark = "event answered on day ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(mark, 0) != 0) continue;
    try {
      if (const auto key = EventKeyOfDay(std::stoi(line.substr(mark.size())))) answered.insert(*key);
    } catch (const std::exception&) {
    }
  }
}

// What the event days of the voyage under way have been through, across its launches.
struct EventDays {
  std::optional<std::string> voyage;
  std::set<int> answered;
};

// One check after a kill: the store opens with the game's code and its saves hold.
std::vector<std::string> CheckAfterKill(const std::string& prefsFile, Progress& progress,
                                        const std::optional<std::string>& seenBeforeKill,
                                        const std::set<std::string>& olderStates, EventDays& events,
                                        const std::string& gameLog) {
  std::vector<std::string> problems;
  if (!fs::exists(prefsFile)) return problems;  // killed before the store was created
  try {
    engine::Prefs::Open(prefsFile);
  } catch (const engine::PrefsError& e) {
    problems.push_back(std::string("the store does not open: ") + e.what());
    return problems;
  }
  std::optional<std::string> playing, save;
  if (engine::Prefs::HasKey("Playing")) playing = engine::Prefs::GetString("Playing");
  if (engine::Prefs::HasKey("Save")) save = engine::Prefs::GetString("Save");
  engine::Prefs::Close();
  if (auto p = CheckPlaying(playing); !p.empty()) problems.push_back(p);
  if (auto p = CheckSave(save, progress); !p.empty()) problems.push_back(p);
  if (playing && playing != seenBeforeKill && olderStates.count(*playing))
    problems.push_back("the voyage went back to an older state (" + Describe(playing) +
                       ") than the last commit seen before the kill (" + Describe(seenBeforeKill) + ")");
  // Answers of an earlier voyage do not count for this one (the run's own lines may still belong
  // to the voyage it ended: that can only hide a fault, never invent one).
  const std::optional<std::string> voyage = playing ? VoyageOf(*playing) : std::nullopt;
  if (voyage != events.voyage) events.answered.clear();
  events.voyage = voyage;
  AddAnsweredEvents(gameLog, events.answered);
  if (const auto event = playing ? EventOf(*playing) : std::nullopt; event && event->second && !events.answered.count(event->first))
    problems.push_back("the save says the event of " + Describe(playing) +
                       " is answered, but it never was: a continue would skip it");
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Kills the headless game at random moments and checks its saves after each kill"};
  std::string app, player, dataDir;
  int kills = 100;
  unsigned seed = std::random_device{}();
  int minMs = 50, maxMs = 1000;
  double maxSeconds = 600;
  cli.add_option("--app", app, "The game binary")->required();
  cli.add_option("--player", player, "What to run when the game binary has no --autoplay (or with --use-player)");
  bool usePlayer = false;
  cli.add_flag("--use-player", usePlayer, "Run the player even when the game binary has --autoplay");
  bool clockBack = false;
  cli.add_flag("--player-clock-back", clockBack, "The player's clock goes back at each launch (kill_test_player --clock-back)");
  cli.add_option("--data-dir", dataDir, "Data folder shared by every launch (emptied first)")->required();
  cli.add_option("--kills", kills, "How many kills to make")->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "Seed of the kill moments (printed, to replay a run)");
  cli.add_option("--min-ms", minMs, "Shortest run before a kill");
  cli.add_option("--max-ms", maxMs, "Longest run before a kill");
  cli.add_option("--max-seconds", maxSeconds, "Stop making kills after this long");
  int copies = 1;
  cli.add_option("--copies", copies, "Copies launched at once on the folder (one plays, the others must exit 7)")
      ->check(CLI::Range(1, 4));
  CLI11_PARSE(cli, argc, argv);

  engine::DebugLog::SetEcho(false);
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  const std::string prefsFile = dataDir + "/prefs.db";
  const std::string logFile = dataDir + "/game.log";
  std::mt19937 random(seed);
  std::vector<std::string> args = {app, "--headless", "--frames", "100000000", "--data-dir", dataDir};
  const char* who = "the game binary, idling (it has no --autoplay yet)";
  if (!(usePlayer && !player.empty()) && Offers(app, "--autoplay")) {
    if (Offers(app, "--accept-terms")) args.push_back("--accept-terms");  // past a first launch's terms page
    args.push_back("--autoplay");
    who = "the game binary, playing by itself";
  } else if (!player.empty()) {
    args = {player, "--data-dir", dataDir, "--seed", std::to_string(random())};
    if (clockBack) args.push_back("--clock-back");
    who = "the stand-in player over the game scene";
  }
  std::printf("kill test: seed %u, %d kills, %s%s\n", seed, kills, who, copies > 1 ? ", copies racing" : "");

  std::uniform_int_distribution<int> runFor(minMs, maxMs);
  Progress progress;
  Watcher watcher(prefsFile);
  std::set<std::string> history;  // states of the voyage under way committed before the latest one seen
  std::optional<std::string> historyVoyage;  // which voyage that is
  std::optional<std::string> last;           // the latest "Playing" seen, across launches
  bool seen = false;
  EventDays events;
  int made = 0, survived = 0, exitedEarly = 0, broken = 0;  // broken: launches after which a check failed
  constexpr int kAlreadyOpen = 7;
  const auto started = std::chrono::steady_clock::now();
  while (made < kills &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < maxSeconds) {
    std::vector<pid_t> pids;
    for (int c = 0; c < copies; ++c) pids.push_back(Launch(args, logFile));
    if (std::count(pids.begin(), pids.end(), -1)) {
      std::perror("fork");
      return 2;
    }
    // Watch the commits while the game runs: every voyage state seen before the last one is older.
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(runFor(random));
    std::vector<int> statuses(pids.size(), 0);
    std::vector<bool> ended(pids.size(), false);
    while (std::chrono::steady_clock::now() < killAt && std::count(ended.begin(), ended.end(), false) > 0) {
      for (size_t c = 0; c < pids.size(); ++c)
        if (!ended[c] && waitpid(pids[c], &statuses[c], WNOHANG) == pids[c]) ended[c] = true;
      std::optional<std::string> now;
      if (watcher.ReadPlaying(now) && (!seen || now != last)) {
        if (seen && last) history.insert(*last);
        // Only the states of the voyage now under way are older than it.
        const std::optional<std::string> voyage = now ? VoyageOf(*now) : std::nullopt;
        if (voyage != historyVoyage) history.clear();
        historyVoyage = voyage;
        last = now;
        seen = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int running = 0, playing = 0;
    bool exited = false;
    for (size_t c = 0; c < pids.size(); ++c) {
      if (ended[c]) {
        if (WIFEXITED(statuses[c]) && WEXITSTATUS(statuses[c]) == kAlreadyOpen && copies > 1) continue;
        exited = true;
        if (!WIFEXITED(statuses[c]) || WEXITSTATUS(statuses[c]) != 0) {
          std::printf("the game ended by itself with status %d; its output is in %s\n", statuses[c], logFile.c_str());
          return 1;
        }
        continue;
      }
      ++running;
      playing += HasOpen(pids[c], prefsFile);
      kill(pids[c], SIGKILL);
      waitpid(pids[c], &statuses[c], 0);
    }
    watcher.Close();
    if (playing > 1) {
      std::printf("after launch %d: %d copies played on one folder at once\n", made + exitedEarly + 1, playing);
      ++broken;
    }
    if (exited || running == 0) {
      ++exitedEarly;  // it ended on its own (cleanly, checked above): no kill
    } else {
      ++made;
    }
    const auto problems = CheckAfterKill(prefsFile, progress, last, history, events, dataDir + "/voyage.log");
    if (!problems.empty()) ++broken;
    else if (!exited && running > 0) ++survived;
    for (const auto& p : problems) std::printf("after launch %d: %s\n", made + exitedEarly, p.c_str());
  }
  std::printf("kills survived: %d / kills made: %d (%d runs ended before their kill)\n", survived, made,
              exitedEarly);
  return broken == 0 ? 0 : 1;
}
