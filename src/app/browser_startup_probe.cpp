// What the browser benchmark asks the running game, from the page: whether the start-up has reached
// the interactive home screen, and the wall-clock times it needs to leave the logo chain's waits out
// of its figure. Read-only; browser build only.
#include <emscripten.h>

#include <chrono>
#include <cstdio>

#include "engine/core/runtime.h"
#include "startup/StartInitSequence.h"

// "" before the start-up driver exists, else "<finished 0|1> <ms since it finished> <ms the logo chain
// held it>" (the last two 0 until they are known).
extern "C" EMSCRIPTEN_KEEPALIVE const char* voyage_probe_startup() {
  static char answer[64];
  answer[0] = '\0';
  if (!engine::Runtime::Exists()) return answer;
  const StartInitSequence* driver = engine::Runtime::Current().scenes().FindObjectOfType<StartInitSequence>();
  if (!driver) return answer;
  using Ms = std::chrono::duration<double, std::milli>;
  const double ago = driver->finished() ? Ms(std::chrono::steady_clock::now() - driver->finishedAt()).count() : 0;
  std::snprintf(answer, sizeof answer, "%d %.1f %.1f", driver->finished() ? 1 : 0, ago, Ms(driver->logoWait).count());
  return answer;
}
