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

 private:
  static inline const bool _joinsReset = Globals::OnReset([] {
    deltaTime = 0;
    fixedDeltaTime = 0.02f;
    time = 0;
    fixedTime = 0;
    frameCount = 0;
    maximumDeltaTime = 0.3333333f;
  });
};

}  // namespace engine
