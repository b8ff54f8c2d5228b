/*
 * Makes the folders that files are about to be written to and lists the files of a folder tree,
 * through std::filesystem calls whose failures reach the caller as exceptions.
 */
#include "storage/PathUtils.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

void PathUtils::CreateFolderByFilePath(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  // A bare name such as "a.txt" has an empty parent path, so there is no folder to create.
  if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
}

std::vector<std::string> PathUtils::GetFilesPath(const std::string& path) {
  std::vector<std::string> out;
  std::vector<fs::path> folders, files;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.is_directory())
      folders.push_back(entry.path());
    else if (entry.path().extension() != ".meta")
      files.push_back(entry.path());
  }
  for (const auto& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) out.push_back(entry.path().generic_string());
  for (const auto& f : files) out.push_back(f.generic_string());
  for (auto& p : out) std::replace(p.begin(), p.end(), '\\', '/');
  return out;
}
