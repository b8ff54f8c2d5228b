// A small, fast, seedable random source for voyages run without the engine (tests, simulator,
// benchmark). Each voyage owns one, so parallel voyages never share a generator.
#pragma once

#include <cstdint>

#include "engine/platform/services.h"

namespace rules {

class SeededRandom final : public engine::RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 0) : _state(seed) {}

  // Uniform in [min, max); min when max <= min.
  int Int(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t range =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t pick = ((Next() >> 32) * range) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
  }

  // Uniform in [min, max], both ends reachable.
  float Float(float minInclusive, float maxInclusive) override {
    const double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
  }

 private:
  // splitmix64: every seed gives a full-period, well-mixed sequence.
  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t _state;
};

}  // namespace rules
