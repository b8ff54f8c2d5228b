/*
 * Converts between calendar fields and a second count, and keeps the process-wide state behind the
 * static service classes. Clock, random draws and clipboard each go through a replaceable source
 * and fall back to a built-in one. The remaining services read and write plain file-level
 * variables, with no locking here. Two hooks registered with Globals::OnReset put this state back
 * to its starting values, so a new variable here needs a line in one of them.
 */
#include "engine/platform/services.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

#include "engine/core/globals.h"

namespace engine {

// Days from civil: the usual proleptic Gregorian conversion.
std::int64_t DateTime::ToSeconds() const {
  // Years are counted from March, so the leap day falls at the end of the year; January and
  // February belong to the year before. 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4 * 146097 + 135080 - 719468 is day 0.
  int y = year - (month <= 2);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  std::int64_t days = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t s) {
  // Rounds down rather than toward zero, so rem stays within 0..86399 before 1970 too: s = -1
  // gives day -1 and rem 86399, which is 23:59:59 on 1969-12-31.
  std::int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  std::int64_t rem = s - days * 86400;
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: doe 146096 gives 145999 / 365 = 399, where without it the result would be 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  DateTime d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Undoes the March-based year: January and February move to the next calendar year.
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2));
  d.hour = static_cast<int>(rem / 3600);
  d.minute = static_cast<int>(rem / 60 % 60);
  d.second = static_cast<int>(rem % 60);
  return d;
}

namespace {
std::function<DateTime()> g_clock;

DateTime SystemNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

class DefaultRandom final : public RandomSource {
 public:
  explicit DefaultRandom(std::uint64_t seed) : _gen(seed) {}
  int Int(int a, int b) override {
    // The distribution requires its lower bound not to exceed its upper one, so an empty range
    // returns a without drawing.
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(_gen);
  }
  float Float(float a, float b) override {
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(_gen);
  }

 private:
  std::mt19937_64 _gen;
};

std::unique_ptr<RandomSource> FreshRandom() { return std::make_unique<DefaultRandom>(std::random_device{}()); }

// Built on first use, so it is ready even for a caller that runs during static initialization.
std::unique_ptr<RandomSource>& Source() {
  static std::unique_ptr<RandomSource> s = FreshRandom();
  return s;
}

constexpr NetworkReachability kStartReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr const char* kStartVersion = "1.0.0";
NetworkReachability g_reach = kStartReachability;
std::string g_dataPath, g_streamingPath, g_version = kStartVersion;
bool g_quit = false;
int g_exitCode = 0;

// The constant exists so that its initializer registers the hook at start-up.
const bool g_joinsReset = Globals::OnReset([] {
  g_clock = {};
  Source() = FreshRandom();
  g_reach = kStartReachability;
  g_dataPath.clear();
  g_streamingPath.clear();
  g_version = kStartVersion;
  g_quit = false;
  g_exitCode = 0;
});
}  // namespace

DateTime Clock::Now() { return g_clock ? g_clock() : SystemNow(); }
void Clock::Install(std::function<DateTime()> source) { g_clock = std::move(source); }
// The lambda holds its own copy of the time, so the clock stands still until the source is
// replaced or reset.
void Clock::Set(const DateTime& fixed) {
  g_clock = [fixed] { return fixed; };
}

int Random::Range(int a, int b) { return Source()->Int(a, b); }
float Random::Range(float a, float b) { return Source()->Float(a, b); }
// Replaces the whole source, an installed one included.
void Random::Seed(std::uint64_t seed) { Source() = std::make_unique<DefaultRandom>(seed); }
void Random::Install(std::unique_ptr<RandomSource> source) {
  Source() = source ? std::move(source) : FreshRandom();
}

NetworkReachability Network::reachability() { return g_reach; }
void Network::Set(NetworkReachability r) { g_reach = r; }

// Worked out anew on each call unless a path was set. An empty environment variable counts as
// unset, and with neither usable the result is ./voyage-data.
std::string Paths::persistentDataPath() {
  if (!g_dataPath.empty()) return g_dataPath;
  const char* app = "voyage";
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + app;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + app;
  return std::string("./") + app + "-data";
}
std::string Paths::streamingAssetsPath() { return g_streamingPath.empty() ? std::string("streaming") : g_streamingPath; }
void Paths::SetPersistentDataPath(std::string path) { g_dataPath = std::move(path); }
void Paths::SetStreamingAssetsPath(std::string path) { g_streamingPath = std::move(path); }

std::string Application::version() { return g_version; }
void Application::SetVersion(std::string v) { g_version = std::move(v); }
void Application::Quit() { g_quit = true; }
void Application::SetExitCode(int code) { g_exitCode = code; }
bool Application::quitRequested() { return g_quit; }
int Application::exitCode() { return g_exitCode; }
void Application::ResetQuit() {
  g_quit = false;
  g_exitCode = 0;
}

namespace {
struct ClipboardAccess {
  std::string kept;
  std::function<void(const std::string&)> set;
  std::function<std::string()> get;
};
ClipboardAccess& Clip() {
  static ClipboardAccess access;
  return access;
}
// Drops the installed functions along with the kept text.
const bool g_clipboardJoinsReset = Globals::OnReset([] { Clip() = {}; });
}  // namespace

// With a setter installed, the kept text is left unchanged.
void Clipboard::SetText(const std::string& text) {
  if (Clip().set) Clip().set(text);
  else Clip().kept = text;
}
std::string Clipboard::Text() { return Clip().get ? Clip().get() : Clip().kept; }
void Clipboard::Install(std::function<void(const std::string&)> set, std::function<std::string()> get) {
  Clip().set = std::move(set);
  Clip().get = std::move(get);
}

}  // namespace engine
