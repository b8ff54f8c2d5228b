// SdlBackend: the desktop window. A resizable, high-DPI aware window (540 × 960 at first) with the
// portrait canvas letterboxed inside, a hardware renderer when there is one (software otherwise,
// and when the GL draws on the CPU: see software_gl.h), mouse and touch mapped to the canvas, the
// game's keys, and the sound device.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/backend/backend.h"
#include "engine/backend/sdl/backends.h"
#include "engine/core/math.h"

namespace engine {

class SdlBackend final : public Backend {
 public:
  // Throws NoDisplayError without a display and FontError without a Chinese font.
  explicit SdlBackend(const char* title = "远航");
  ~SdlBackend() override;

  // Ticks with real elapsed time (`dt` is ignored) until the window closes or Application::Quit().
  void Run(int maxFrames = -1, double dt = 1.0 / 60.0) override;
  void ToggleFullscreen();
  // 0xAARRGGBB of a pixel of the last frame drawn (x right, y down from the top-left corner), read
  // back from the renderer: on a software renderer the frame on show (a GPU's buffer after the
  // frame was shown may hold anything).
  std::uint32_t PixelAt(int x, int y);

  Color background = Color::Hex(0x0B2545);

 protected:
  void PollInput() override;
  void Render() override;
  void EndFrame() override;

 private:
  void OpenAudioAfterFirstPicture();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
