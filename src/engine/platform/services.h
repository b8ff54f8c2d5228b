// Small platform services with injectable sources, so tests choose every time stamp, draw and
// network answer: Clock, Random, Network, Paths, Application.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A local calendar date-time (no time zone arithmetic: the game only compares local days).
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Seconds since 1970-01-01 00:00 of the same (local) calendar.
  std::int64_t ToSeconds() const;
  static DateTime FromSeconds(std::int64_t seconds);
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  static DateTime Now();
  static std::int64_t NowSeconds() { return Now().ToSeconds(); }
  // Replaces the system clock (tests); an empty function restores it.
  static void Install(std::function<DateTime()> source);
  static void Set(const DateTime& fixed);
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Int(int minInclusive, int maxExclusive) = 0;
  virtual float Float(float minInclusive, float maxInclusive) = 0;
};

class Random {
 public:
  // Uniform in [min, max); min when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max].
  static float Range(float minInclusive, float maxInclusive);
  static float value() { return Range(0.0f, 1.0f); }
  static void Seed(std::uint64_t seed);
  // Replaces the source (tests); nullptr restores a seeded default.
  static void Install(std::unique_ptr<RandomSource> source);
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
 public:
  static NetworkReachability reachability();
  static void Set(NetworkReachability r);
};

class Paths {
 public:
  // Folder of the saves: --data-dir, else $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
  static std::string persistentDataPath();
  // Folder of the shipped read-only files (the data bundle).
  static std::string streamingAssetsPath();
  static void SetPersistentDataPath(std::string path);
  static void SetStreamingAssetsPath(std::string path);
};

class Application {
 public:
  static std::string version();
  static void SetVersion(std::string v);
  static void Quit();
  static bool quitRequested();
  // What the process exits with once the loop ends (0 unless something failed, e.g. the start-up).
  static void SetExitCode(int code);
  static int exitCode();
  static void ResetQuit();
  // The store-channel platform this build pretends to be: "Android" keeps the game's mobile paths.
  static std::string platform() { return "Desktop"; }
};

// The system clipboard. The window backend installs the platform's; until then (headless runs,
// tests) a text kept in memory stands in, so copying and pasting behave the same everywhere.
class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string Text();
  static void Install(std::function<void(const std::string&)> set, std::function<std::string()> get);
};

}  // namespace engine
