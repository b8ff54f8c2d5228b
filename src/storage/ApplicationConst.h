// Application-wide constants. Values that differ per build (keys, addresses) come from the
// generated build settings, so shipped builds are configured in CMake, not in code.
#pragma once

#include <cstdint>

#include "build_settings.h"

struct ApplicationConst {
  ApplicationConst() = delete;

  // One-byte key of the bundle scrambling (FileTool::Encypt); a secret, never logged.
  static constexpr std::uint8_t Encry_Key = build_settings::kBundleXorKey;
};
