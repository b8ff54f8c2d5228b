/*
 * Turns a backend kind into a new backend owned by the caller.
 */
#include "engine/backend/sdl/backends.h"

#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"

namespace engine {

std::unique_ptr<Backend> MakeBackend(BackendKind kind) {
  switch (kind) {
    case BackendKind::Headless: return std::make_unique<HeadlessBackend>();
    case BackendKind::Offscreen: return std::make_unique<OffscreenBackend>(540, 960);
    case BackendKind::Window: return std::make_unique<SdlBackend>();
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  throw std::invalid_argument("unknown backend kind");
}

}  // namespace engine
