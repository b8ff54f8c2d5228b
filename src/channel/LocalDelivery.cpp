/*
 * Delays answers by whole frames, with a minimum of one, so zero or a negative count still waits.
 */
#include "channel/LocalDelivery.h"

#include <algorithm>
#include <utility>

engine::Task<> WaitFrames(int frames) {
  for (int i = 0, n = std::max(1, frames); i < n; ++i) co_await engine::Wait::NextFrame();
}

namespace {
// `answer` is taken by value so the coroutine owns it during the wait, after the caller has
// returned.
engine::Task<> Deliver(int frames, std::function<void()> answer) {
  co_await WaitFrames(frames);
  answer();
}
}  // namespace

void DeliverLater(int frames, std::function<void()> answer) { static_cast<void>(Deliver(frames, std::move(answer))); }
