// Time: the virtual clock of the current frame. Read once per frame by the runtime, so every
// component, routine and tween of a frame sees the same values.
#pragma once

#include "engine/core/globals.h"

namespace engine {

struct Time {
  static inline float deltaTime = 0;         // seconds since the previous frame
  static inline float fixedDeltaTime = 0.02f;  // seconds per physics step
  static inline double time = 0;             // seconds since the runtime started
  static inline double fixedTime = 0;        // time of the last physics step
  static inline long frameCount = 0;
  static inline float maximumDeltaTime = 0.3333333f;  // most physics time simulated per frame
  // How fast presentation runs (fades, card displays, transitions, tips): 1 is normal; tests and
  // autoplay raise it. Rule timings never read it.
  static inline float presentationSpeed = 1;
  // Calm presentation for players who ask for less motion: moves land in place, loops hold still,
  // no bursts or flashes, screen fades are short. Starts as the system's setting where the
  // platform tells it (the browser's prefers-reduced-motion); the player's choice overrides it.
  static inline bool reducedMotion = false;
  // The share of a full-screen fade of `seconds` that one physics step covers; with reduced motion
  // such a fade takes at most 0.1 s, a short cross-fade instead of a long dim.
  static float FadeStep(float seconds) {
    return Presented(fixedDeltaTime) / (reducedMotion && seconds > 0.1f ? 0.1f : seconds);
  }
  // Presentation seconds that pass in `seconds` of game time.
  static float Presented(float seconds) { return seconds * presentationSpeed; }
  // Game seconds a presentation of `seconds` lasts.
  static double PresentationWait(double seconds) { return seconds / presentationSpeed; }

 private:
  static inline const bool _joinsReset = Globals::OnReset([] {
    deltaTime = 0;
    fixedDeltaTime = 0.02f;
    time = 0;
    fixedTime = 0;
    frameCount = 0;
    maximumDeltaTime = 0.3333333f;
    presentationSpeed = 1;
    reducedMotion = false;
  });
};

}  // namespace engine
