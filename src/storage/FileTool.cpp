/*
 * Scrambles bytes in memory and creates or empties files and folders on disk. Creating reports
 * failure by exception, while clearing a folder stops at the first error and only logs it.
 */
#include "storage/FileTool.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "storage/ApplicationConst.h"
#include "engine/platform/debug_log.h"

namespace fs = std::filesystem;

void FileTool::Encypt(std::vector<std::uint8_t>& targetData) {
  for (std::uint8_t& byte : targetData) byte ^= ApplicationConst::Encry_Key;
}

void FileTool::CreateFile(const std::string& fileDict, const std::string& fileName) {
  fs::create_directories(fs::path(fileDict));
  const fs::path file(fileDict + "/" + fileName);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  // Streams do not throw by default, so a failed open is turned into the exception type that
  // create_directories also uses.
  if (!stream) {
    throw fs::filesystem_error("cannot create file", file, std::make_error_code(std::errc::io_error));
  }
}

void FileTool::CreatePath(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  // A bare file name has no parent, and there is then no folder to make.
  if (!folder.empty()) fs::create_directories(folder);
}

void FileTool::DeleteAllFile(const std::string& srcPath) {
  // Entries are listed first so the folder is not changed while it is being read.
  std::error_code error;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(fs::path(srcPath), error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  // An error from the listing is still set here, so a folder that could not be read to its end
  // loses nothing.
  for (auto entry = entries.begin(); !error && entry != entries.end(); ++entry) {
    fs::remove_all(*entry, error);
  }
  if (error) engine::DebugLog::Warning("delete " + srcPath + " error: " + error.message());
}
