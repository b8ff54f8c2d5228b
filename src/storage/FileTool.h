// File helpers of the framework: the one-byte scrambling of stored bundles and the creation and
// deletion of files and folders. Paths are UTF-8 texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
};
