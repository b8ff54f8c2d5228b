// The bundle opener on arbitrary bytes: open, list, read every asset. Refusals may only be
// BundleError; any other exception, crash, leak or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/asset_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    auto bundle = engine::AssetBundle::LoadFromMemory(std::vector<unsigned char>(data, data + size), "fuzz");
    for (const auto& name : bundle->GetAllAssetNames()) {
      try {
        bundle->LoadTextAsset(name);
      } catch (const engine::BundleError&) {
      }
    }
  } catch (const engine::BundleError&) {
  }
  return 0;
}
