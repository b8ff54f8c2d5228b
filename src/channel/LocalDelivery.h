// How the local stand-ins of the platform SDKs answer: never inside the call that asked, always on
// the main thread a few frames later, as the real SDKs' wrappers deliver their callbacks.
// Needs a running engine::Runtime.
#pragma once

#include <functional>

#include "engine/routine/task.h"

// Completes `frames` frames from now (at least one).
engine::Task<> WaitFrames(int frames);
// Runs `answer` `frames` frames from now (at least one). An exception it throws is logged by the
// engine as an unobserved task error.
void DeliverLater(int frames, std::function<void()> answer);
