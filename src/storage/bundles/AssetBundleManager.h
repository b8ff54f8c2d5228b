// AssetBundleManager: the first-launch copy of the streaming assets into the download folder
// (framework; nothing in the game starts it).
#pragma once

#include "engine/routine/routine.h"
#include "ui/singletons/MonoSingle.h"

class AssetBundleManager : public MonoSingle<AssetBundleManager> {
 public:
  engine::Routine StreamingAssetfolderCopyToDownloadFolder();
};
