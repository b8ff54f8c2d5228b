/*
 * Puts together the paths and addresses that the rest of the storage code uses, from the
 * platform's folders, the build settings and the names in the header. Each call builds its text
 * afresh and nothing is cached, so a folder that appears or vanishes while the program runs
 * changes the next answer.
 */
#include "storage/ApplicationConst.h"

#include <filesystem>

#include "engine/platform/services.h"

namespace {
std::string Persistent() { return engine::Paths::persistentDataPath(); }
bool Exists(const std::string& p) {
  std::error_code ec;
  // With the error code a failing check counts as "not there" instead of throwing.
  return std::filesystem::exists(p, ec);
}
}  // namespace

std::string ApplicationConst::LocalSavePath() { return Persistent() + "/files/perfs/" + SaveFileName; }
std::string ApplicationConst::LocalAchievementPath() { return Persistent() + "/files/perfs/" + SaveAchievementName; }
std::string ApplicationConst::DownAssetManifestPath() { return Persistent() + "/DownLoad/Data/AssetBundles"; }
std::string ApplicationConst::AppVersion() { return engine::Application::version(); }
std::string ApplicationConst::StreamingAssetManifestPath() { return engine::Paths::streamingAssetsPath() + "/AssetBundles"; }
std::string ApplicationConst::LocalManifestPath() {
  return Exists(DownAssetManifestPath()) ? DownAssetManifestPath() : StreamingAssetManifestPath();
}
std::string ApplicationConst::LocalABRootPath() { return Persistent() + "/DownLoad/Data"; }
std::string ApplicationConst::ResServerUrl() {
  return std::string(build_settings::kHotUpdateServer) + "/HOT_UPDATA/VELMORA_UPDATA/Public_Server";
}
std::string ApplicationConst::OnlineManifestPath() { return ResServerUrl() + "/AssetBundles"; }
std::string ApplicationConst::GameResExportPath() {
  std::string p = engine::Paths::streamingAssetsPath();
  // The first-launch copy takes an empty text to mean that there is nothing to copy.
  return Exists(p) ? p : std::string();
}
