// File helpers of the framework: the one-byte scrambling of stored bundles and the creation and
// deletion of files and folders, and the loaders of scrambled bundle files. Paths are UTF-8 texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/asset_bundle.h"
#include "engine/routine/task.h"

using BundlePtr = std::shared_ptr<engine::AssetBundle>;

class FileTool {
 public:
  FileTool() = delete;

  // XOR every byte with ApplicationConst::Encry_Key, in place; applying it twice restores the bytes.
  static void Encypt(std::vector<std::uint8_t>& targetData);

  // Makes sure folder fileDict exists, then creates (or empties) fileDict + "/" + fileName.
  // Throws std::filesystem::filesystem_error when either cannot be made.
  static void CreateFile(const std::string& fileDict, const std::string& fileName);

  // Creates the folder that holds the file path `path` when it is missing. Throws like CreateFile.
  static void CreatePath(const std::string& path);

  // Deletes every file and sub-folder inside srcPath, keeping srcPath itself. The first error
  // stops the deletion and is logged, never thrown (a missing folder is such an error).
  static void DeleteAllFile(const std::string& srcPath);

  // Bundles stored scrambled on disk, loaded over frames (the start-up's data loading does not
  // use these). Reads the file, descrambles it and opens it; a failure faults the task.
  static engine::Task<BundlePtr> LoadAssetBundleFromBytes(std::string path);
  // The text asset `assetName`; a missing asset faults the task.
  static engine::Task<std::string> LoadJsonFromBundleAsync(BundlePtr assetBundle, std::string assetName);
  // From the hot-update folder (isHotUpdate) or the streaming-assets folder.
  static engine::Task<BundlePtr> LoadFromLocalData(std::string name, bool isHotUpdate);
  // Loads rootPath + "/" + name at once (isHotUpdate is not read).
  static BundlePtr LoadFromLocalData(const std::string& rootPath, const std::string& name, bool isHotUpdate);
};
