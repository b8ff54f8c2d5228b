// The browser's launch options: the few arguments the page passes (web/pre.js), nothing a player
// types. A small reader of its own, so the command-line library and the streams it pulls in stay
// out of the wasm.
#include <cstdio>
#include <cstring>

#include "app/LaunchOptions.h"

std::variant<LaunchOptions, int> ReadLaunchOptions(int argc, char** argv) {
  LaunchOptions o;
  o.assetsDir = VOYAGE_STREAMING_DIR;
  for (int i = 1; i < argc; ++i) {
    const char* name = argv[i];
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(name, "--reduced-motion") == 0) {
      o.reducedMotion = true;
    } else if (std::strcmp(name, "--already-open") == 0) {
      o.alreadyOpenElsewhere = true;
    } else if (std::strcmp(name, "--data-dir") == 0 && hasValue) {
      o.dataDir = argv[++i];
    } else if (std::strcmp(name, "--assets") == 0 && hasValue) {
      o.assetsDir = argv[++i];
    } else if (std::strcmp(name, "--network") == 0 && hasValue && ParseNetworkReachability(argv[i + 1])) {
      o.network = *ParseNetworkReachability(argv[++i]);
    } else {
      std::fprintf(stderr, "voyage: the page passed %s, which this build does not take\n", name);
      return kBadCommandLineExitCode;
    }
  }
  return o;
}
