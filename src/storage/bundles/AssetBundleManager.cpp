/*
 * Copies the streaming assets into the download folder once, guarded by a stored flag. The routine
 * lists the source files, then handles one per frame, reading each whole into memory and writing
 * it under the same relative path. A file that fails is logged and the loop goes on with the next.
 */
#include "storage/bundles/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "storage/ApplicationConst.h"
#include "storage/PathUtils.h"

engine::Routine AssetBundleManager::StreamingAssetfolderCopyToDownloadFolder() {
  // A flag that was never stored reads as "true", so a fresh installation does the copy.
  if (engine::Prefs::GetString("IsFirstLaunch", "true") == "false") co_return;
  const std::string source = ApplicationConst::GameResExportPath();
  const std::string target = ApplicationConst::LocalABRootPath();
  std::vector<std::string> files;
  if (!source.empty()) files = PathUtils::GetFilesPath(source);
  const auto& ignored = ApplicationConst::IgnoreUpdateFile;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    // The whole file name must match, extension included: "ad_data" is skipped, "ad_data.json"
    // would be copied.
    if (std::find(ignored.begin(), ignored.end(), name) != ignored.end()) continue;
    co_await engine::Wait::NextFrame();  // one local request per frame
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      engine::DebugLog::Error("cannot read " + file);
      continue;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Cutting off the source prefix keeps the sub-folders: source "/s" and file "/s/a/b" give
    // target + "/a/b". This relies on the listed paths beginning with exactly the source text.
    const std::string dest = target + file.substr(source.size());
    try {
      if (std::filesystem::exists(dest))
        std::filesystem::remove(dest);
      else
        PathUtils::CreateFolderByFilePath(dest);
      std::ofstream out(dest, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.flush();
      if (!out) engine::DebugLog::Error("cannot write " + dest);
    } catch (const std::filesystem::filesystem_error& e) {
      engine::DebugLog::Error(e.what());
    }
  }
  // Set only after the loop, so a run that is stopped midway starts over next time and replaces
  // the copies already made.
  engine::Prefs::SetString("IsFirstLaunch", "false");
}
