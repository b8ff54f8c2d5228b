// Path helpers of the first-launch copy.
#pragma once

#include <string>
#include <vector>

class PathUtils {
 public:
  PathUtils() = delete;
  // Creates the folder that holds the file `path` when it is missing.
  static void CreateFolderByFilePath(const std::string& path);
  // Every file under `path`: sub-folders first (recursively, in the file system's order), then the
  // folder's own files except ".meta" ones; separators are "/".
  static std::vector<std::string> GetFilesPath(const std::string& path);
};
