// RedrawPacer: tells the window, frame by frame, whether its picture changed and how long the loop
// may sleep waiting for input. A card game idles most of the time: once the picture stands still
// and the runtime waits only on timers, the loop sleeps until the next timer (an input event ends
// the sleep at once); while something still polls frame by frame, a picture that stood still for
// a few frames slows the loop to a few ticks a second.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

class RedrawPacer {
 public:
  // Frames the picture must stand still before the loop slows down, and the slow tick then.
  static constexpr int kStillFramesBeforeIdle = 15;
  static constexpr double kIdleTickSeconds = 0.05;
  // With only timers waiting: still frames before the loop sleeps until the next timer, and the
  // longest sleep (a screen no timer wakes still ticks now and then).
  static constexpr int kStillFramesBeforeSleep = 2;
  static constexpr double kLongestSleepSeconds = 1.0;

  // The frame's fingerprint (FingerprintPainter) and output size in pixels: true when the frame
  // differs from the one on screen, or the screen's copy was lost (Invalidate).
  bool NeedsPresent(std::uint64_t fingerprint, int width, int height);
  // The window was exposed, resized or lost its textures: the next frame is shown whatever it holds.
  void Invalidate() { _shown = false; }
  // Seconds the loop may wait for an event before the next tick; 0 while the picture moves.
  // `quietSeconds`: how long the runtime can go without a frame (Runtime::QuietSeconds, 0 while
  // anything waits frame by frame).
  double IdleWait(double quietSeconds) const {
    if (quietSeconds > 0 && _stillFrames >= kStillFramesBeforeSleep) return std::min(quietSeconds, kLongestSleepSeconds);
    return _stillFrames >= kStillFramesBeforeIdle ? kIdleTickSeconds : 0;
  }

 private:
  bool _shown = false;
  std::uint64_t _fingerprint = 0;
  int _width = 0, _height = 0;
  int _stillFrames = 0;
};

inline bool RedrawPacer::NeedsPresent(std::uint64_t fingerprint, int width, int height) {
  if (_shown && fingerprint == _fingerprint && width == _width && height == _height) {
    if (_stillFrames < kStillFramesBeforeIdle) ++_stillFrames;
    return false;
  }
  _shown = true;
  _fingerprint = fingerprint;
  _width = width;
  _height = height;
  _stillFrames = 0;
  return true;
}

}  // namespace engine
