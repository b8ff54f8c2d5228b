// RedrawPacer: tells the window, frame by frame, whether its picture changed and how long the loop
// may sleep waiting for input. A card game idles most of the time: once the picture has stood
// still for a few frames the loop ticks a few times a second instead of sixty, and shows nothing
// new until something changes (an input event ends the sleep at once).
#pragma once

#include <cstdint>

namespace engine {

class RedrawPacer {
 public:
  // Frames the picture must stand still before the loop slows down, and the slow tick then.
  static constexpr int kStillFramesBeforeIdle = 15;
  static constexpr double kIdleTickSeconds = 0.05;

  // The frame's fingerprint (FingerprintPainter) and output size in pixels: true when the frame
  // differs from the one on screen, or the screen's copy was lost (Invalidate).
  bool NeedsPresent(std::uint64_t fingerprint, int width, int height);
  // The window was exposed, resized or lost its textures: the next frame is shown whatever it holds.
  void Invalidate() { _shown = false; }
  // Seconds the loop may wait for an event before the next tick; 0 while the picture moves.
  double IdleWait() const { return _stillFrames >= kStillFramesBeforeIdle ? kIdleTickSeconds : 0; }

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
