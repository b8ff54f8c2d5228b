/*
 * Turns a tween's linear progress, clamped to 0..1 first, into eased progress that starts at 0 and
 * ends at 1 on each curve.
 */
#include <cmath>

#include "engine/tween/tween.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::OutBack: {
      // Overshoots by about 10 % before settling, the usual back constant.
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      const float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InOutSine:
      return -(std::cos(3.14159265358979f * t) - 1) / 2;
  }
  return t;
}

}  // namespace engine
