// ReadAssetbundle: the start-up's data loading. Opens "data.assetbundle" in the streaming-assets
// folder, feeds the seven tables to DataPool, hands them to the game session (`progression`) to
// check and to restore the progression save, and counts the days in a row. A broken bundle ends the routine with a DataLoadError naming the file or table and why;
// saves are never touched on that path.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/services.h"
#include "progression/data/ProgressionRestore.h"
#include "engine/routine/routine.h"
#include "ui/singletons/MonoSingle.h"

// what(): the cause for the log, in the libraries' words; reason: the same for the player, in Chinese,
// naming the file.
class DataLoadError : public std::runtime_error {
 public:
  DataLoadError(const std::string& cause, std::string playerReason)
      : std::runtime_error(cause), reason(std::move(playerReason)) {}
  std::string reason;
};

class ReadAssetbundle : public MonoSingle<ReadAssetbundle> {
 public:
  std::string m_PathURL;
  // What ended the last load, empty when it succeeded.
  std::string lastError;
  bool loaded = false;
  // The game session, set by the game scene for as long as it lives. Without one nothing is
  // checked or restored and the days-in-a-row counter goes straight into DataPool.
  IProgressionRestore* progression = nullptr;

  engine::Routine LoadGameObjectPackedTogether();
  // Whole seconds from 1970-01-01 00:00 to `time`, minus 28800.
  static int DateTimeToStamp(const engine::DateTime& time);
  // Step 5 of the load: the "1*0" counter of days in a row (public for the day-boundary tests).
  // `progression` stores the counter; without one it goes straight into DataPool.
  static void CountDaysInARow(IProgressionRestore* progression);

 protected:
  void Awake() override;
};

// The start-up's handle on the loading routine.
class LoadGameData {
 public:
  LoadGameData();
  engine::Routine LoadData();

 private:
  ReadAssetbundle* _readAssetbundle;
};
