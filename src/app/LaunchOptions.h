// What a launch of the game was asked to do: read from the command line on the desktop
// (LaunchOptionsCommandLine.cpp, CLI11) and from the page's few arguments in the browser
// (LaunchOptionsBrowser.cpp, which has no command line to parse and keeps CLI11 out of the wasm).
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/platform/services.h"
#include "game/PlayOptions.h"

struct LaunchOptions {
  std::optional<std::string> dataDir;  // none: the system's data folder
  std::string assetsDir;               // the folder holding data.assetbundle
  std::string screenshot;              // with offscreen: the PNG the last frame goes to
  std::string language;                // the device language tag; empty: from LANG
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  bool headless = false, offscreen = false, acceptTerms = false, reducedMotion = false;
  bool markFirstFrame = false, alreadyOpenElsewhere = false, verbose = false;
  std::optional<int> frames;  // none: as many as the backend's default
  game::PlayOptions play;
};

inline constexpr int kBadCommandLineExitCode = 1;

// The options to run with, or the exit code to end with at once (0 after --help or --version,
// kBadCommandLineExitCode with a line on stderr saying why).
std::variant<LaunchOptions, int> ReadLaunchOptions(int argc, char** argv);

// What the network check is told to find: none, carrier or local; nullopt for anything else.
std::optional<engine::NetworkReachability> ParseNetworkReachability(const std::string& text);
