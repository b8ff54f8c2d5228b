/*
 * Keeps one shared key and IV pair that starts at the build defaults, returns to them on a globals
 * reset, and is otherwise replaced through Initialize.
 */
#include "storage/AESHelper.h"

#include "build_settings.h"
#include "engine/core/globals.h"

std::string AESHelper::Key = build_settings::kAesDefaultKey;
std::string AESHelper::IV = build_settings::kAesDefaultIv;

namespace {
const bool g_joinsReset = engine::Globals::OnReset([] {
  AESHelper::Key = build_settings::kAesDefaultKey;
  AESHelper::IV = build_settings::kAesDefaultIv;
});
}  // namespace

void AESHelper::Initialize(std::string_view key, std::string_view iv) {
  // Derivation throws on empty or non-UTF-8 text, so it finishes before either static is assigned
  // and the old pair stays matched.
  const AesCipher derived(key, iv);
  Key = derived.key();
  IV = derived.iv();
}
