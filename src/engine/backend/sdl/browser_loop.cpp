#include "engine/backend/sdl/browser_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"

namespace engine {

namespace {

EM_JS(void, TellPageSavesChanged, (), {
  if (Module["voyageSavesChanged"]) Module["voyageSavesChanged"]();
});

EM_JS(void, TellPageGameEnded, (int exitCode), {
  if (Module["onGameEnded"]) Module["onGameEnded"](exitCode);
});

struct Loop {
  Runtime* runtime = nullptr;
  int framesLeft = -1;  // negative: no end
  double last = 0;
  std::uint64_t commits = 0;
};

void Step(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  const double now = emscripten_get_now();
  // A hidden tab gets no frames: the first one after it is not a time jump.
  const double dt = std::clamp((now - loop.last) / 1000.0, 0.001, 0.1);
  loop.last = now;
  loop.runtime->Tick(dt);
  if (loop.framesLeft > 0) --loop.framesLeft;
  if (Prefs::commits() != loop.commits) {
    loop.commits = Prefs::commits();
    TellPageSavesChanged();
  }
  if (loop.framesLeft == 0 || Application::quitRequested()) {
    Prefs::Save();
    TellPageSavesChanged();
    emscripten_cancel_main_loop();
    // A page cannot close itself: the last frame stays, and the page says the game has stopped.
    TellPageGameEnded(Application::exitCode());
  }
}

}  // namespace

void RunInBrowser(Runtime& runtime, int maxFrames) {
  static Loop loop;
  loop = Loop{&runtime, maxFrames, emscripten_get_now() - 1000.0 / 60.0, Prefs::commits()};
  emscripten_set_main_loop_arg(Step, &loop, 0, true);  // 0: the browser's own frame rate
  __builtin_unreachable();
}

}  // namespace engine
