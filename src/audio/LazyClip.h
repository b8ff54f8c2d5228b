// LazyClip: a clip field that can hold a ready clip or the recipe of one. The recipe runs the first
// time the clip is needed, so the game's synthesised music costs nothing until it first plays.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/audio/audio_clip.h"

class LazyClip {
 public:
  using Maker = engine::AudioClipPtr (*)();

  LazyClip() = default;
  LazyClip(engine::AudioClipPtr clip) : _clip(std::move(clip)) {}  // NOLINT: a clip is a LazyClip
  LazyClip(Maker make) : _make(make) {}                            // NOLINT: so is its recipe
  LazyClip(std::nullptr_t) {}                                      // NOLINT: none

  // The clip, made now if it was not yet; none when neither a clip nor a recipe was given.
  const engine::AudioClipPtr& get() const {
    if (!_clip && _make) _clip = _make();
    return _clip;
  }
  operator const engine::AudioClipPtr&() const { return get(); }  // NOLINT: reads as a clip
  explicit operator bool() const { return _clip || _make; }
  // Whether the clip exists already (the recipe has run or was never needed).
  bool made() const { return static_cast<bool>(_clip); }

 private:
  mutable engine::AudioClipPtr _clip;
  Maker _make = nullptr;
};
