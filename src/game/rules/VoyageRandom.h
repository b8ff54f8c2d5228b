// The random source of one voyage, made from the voyage's seed. Every draw is the project's own
// arithmetic on a splitmix64 stream (no std engine or distribution), so a seed plays the same voyage
// with every compiler, standard library and platform, the browser included. A concrete class: the
// rules call it on every draw and the simulator plays millions of them, so no virtual call.
#pragma once

#include <cstdint>
#include <deque>

namespace rules {

// Draws a test chooses: handed out before the stream's own, one per call, as they stand.
struct PinnedDraws {
  std::deque<int> ints;
  std::deque<float> floats;
};

class VoyageRandom {
 public:
  VoyageRandom() = default;  // seed 0
  explicit VoyageRandom(std::uint64_t seed) : _state(seed) {}

  // Uniform in [min, max); min when max <= min. The top 32 bits scaled by the range (Lemire's
  // multiply-shift): a bias below 2^-32 per draw for the game's ranges, and no loop.
  int Int(int minInclusive, int maxExclusive) {
    if (_pinned && !_pinned->ints.empty()) [[unlikely]]
      return Take(_pinned->ints);
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t range =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t pick = ((Next() >> 32) * range) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
  }

  // Uniform in [min, max], both ends reachable: 24 bits over 2^24 - 1 steps, in double (the rules
  // build with -ffp-contract=off, so no fused multiply-add changes a rounding on some platform).
  float Float(float minInclusive, float maxInclusive) {
    if (_pinned && !_pinned->floats.empty()) [[unlikely]]
      return Take(_pinned->floats);
    const double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
    const double span = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
    return static_cast<float>(static_cast<double>(minInclusive) + span * unit);
  }

  // Tests: the next draws come from `draws` while it holds any (nullptr: the stream alone).
  void Pin(PinnedDraws* draws) { _pinned = draws; }

  // Where the stream stands, and going on from there (a save keeps it): the pinned draws stay.
  std::uint64_t state() const { return _state; }
  void Resume(std::uint64_t state) { _state = state; }

 private:
  // splitmix64: every seed gives a full-period, well-mixed sequence.
  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Out of line: only tests pin draws, and the draws are inlined everywhere.
  template <class T>
  [[gnu::noinline, gnu::cold]] static T Take(std::deque<T>& queue) {
    const T v = queue.front();
    queue.pop_front();
    return v;
  }

  std::uint64_t _state = 0;
  PinnedDraws* _pinned = nullptr;
};

}  // namespace rules
