#include "scenes/GameLaunch.h"

#include <exception>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/platform/asset_bundle.h"
#include "game/rules/VoyageRules.h"
#include "progression/data/DataPool.h"
#include "storage/ReadAssetbundle.h"

std::string CheckDataBundle(const std::string& bundlePath) {
  try {
    auto bundle = engine::AssetBundle::LoadFromFile(bundlePath);
    DataPool scratch;
    for (const DataTable& table : kDataTables) {
      std::optional<std::string> text = bundle->LoadTextAsset(table.assetName);
      if (!text) return bundlePath + ": the table " + table.assetName + " is missing";
      try {
        (scratch.*table.load)(*text, nullptr);
      } catch (const std::exception& e) {
        return bundlePath + ": " + e.what();  // the loader names its table
      }
    }
    if (std::string missing = rules::CheckVoyageData(scratch); !missing.empty()) return bundlePath + ": " + missing;
  } catch (const std::exception& e) {
    return bundlePath + ": the data bundle is missing or damaged: " + e.what();
  }
  return {};
}

std::string LoadGameData(engine::Runtime& runtime) {
  ReadAssetbundle* reader = ReadAssetbundle::I();
  reader->StartRoutine(reader->LoadGameObjectPackedTogether());
  runtime.TickUntil([reader] { return reader->loaded || !reader->lastError.empty(); }, 600);
  if (reader->loaded) return {};
  return reader->lastError.empty() ? "the data loading did not finish" : reader->lastError;
}
