/*
 * Runs the data loading to its end and turns the outcome into an error text.
 */
#include "scenes/GameLaunch.h"

#include "engine/core/runtime.h"
#include "storage/bundles/ReadAssetbundle.h"

std::string LoadGameData(engine::Runtime& runtime) {
  ReadAssetbundle* reader = ReadAssetbundle::I();
  reader->StartRoutine(reader->LoadGameObjectPackedTogether());
  runtime.TickUntil([reader] { return reader->loaded || !reader->lastError.empty(); }, 600);
  if (reader->loaded) return {};
  // No error text here means the ticking ended before either outcome.
  return reader->lastError.empty() ? "the data loading did not finish" : reader->lastError;
}
