// The frame loop in the browser: the page's animation frames drive the runtime's ticks, since a
// web page may not block in a loop of its own. Only the browser build has it.
#pragma once

namespace engine {

class Runtime;

// Starts ticking `runtime` once per animation frame with the real elapsed time and does not return
// (the frames go on after main() has handed control back to the page). After a frame whose prefs
// commit wrote something, and when the game asks to quit, the page is told to copy the saves to
// the browser's storage (Module.voyageSavesChanged in the page's script). When the game quits, the
// frames stop and the page hears the exit code (Module.onGameEnded).
[[noreturn]] void RunInBrowser(Runtime& runtime, int maxFrames);

}  // namespace engine
