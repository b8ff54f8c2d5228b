// HeadlessBackend: frames on the virtual clock with nothing drawn. Tests and tools script the input
// through EventSystem (PointerDown/Move/Up, Tap) and Keyboard::Press; text is measured with the
// estimate (TextMetrics without a font).
#pragma once

#include "engine/backend/backend.h"

namespace engine {

class HeadlessBackend final : public Backend {};

}  // namespace engine
