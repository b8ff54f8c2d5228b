// OffscreenBackend: the SDL software renderer drawing into a memory surface. Needs no display and
// no sound card; the same scene gives the same pixels on every run and machine. Used for
// screenshot tests, benchmarks and `voyage --offscreen --screenshot`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/backend.h"
#include "engine/core/math.h"

namespace engine {

class OffscreenBackend final : public Backend {
 public:
  // Throws FontError when no Chinese font is installed.
  explicit OffscreenBackend(int width = 540, int height = 960);
  ~OffscreenBackend() override;

  int width() const;
  int height() const;
  // Writes the last drawn frame as a PNG (creating the folder); throws std::runtime_error on failure.
  void SaveScreenshot(const std::string& path);
  // 0xAARRGGBB of a pixel of the last frame (x right, y down from the top-left corner).
  std::uint32_t PixelAt(int x, int y);
  // Where a canvas point lands on the surface.
  Vec2 CanvasToPixel(Vec2 canvasPoint) const;
  // Text textures held by the cache (for tests and the benchmark).
  size_t cachedTexts() const;
  // Sprites kept as textures (see SdlPainter).
  size_t cachedSprites() const;
  // Whether a texture of the sprite of this name is kept.
  bool keepsSprite(const std::string& name) const;
  // How many drawing calls the last frame started from a kept picture for, instead of drawing them.
  size_t keptCalls() const;
  // Draws the loaded scenes now (what the render phase does each frame).
  void Render() override;

  Color background = Color::Hex(0x0B2545);  // under everything, like a camera's clear colour

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
