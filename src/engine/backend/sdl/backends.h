// What the app needs to start a backend without seeing SDL: which one, the factory, and the errors
// a backend can fail with on a machine that lacks a display or a Chinese font.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/backend/backend.h"
#include "engine/backend/sdl/offscreen_backend.h"

namespace engine {

// There is no display to open a window on (no DISPLAY/WAYLAND_DISPLAY, or SDL's video failed).
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No usable Chinese font on the machine; the message names the package to install.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BackendKind {
  Headless,   // nothing drawn, the virtual clock
  Offscreen,  // an OffscreenBackend of 540 × 960 pixels: screenshots without a display
  Window,     // the desktop window with sound
};

// Throws NoDisplayError (a window without a display) and FontError (anything that draws text).
std::unique_ptr<Backend> MakeBackend(BackendKind kind);

}  // namespace engine
