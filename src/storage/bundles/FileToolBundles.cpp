// The bundle-file loaders of FileTool, and the data folder they read (kept apart: they need the
// start-up's flags, the rest of storage does not).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/services.h"
#include "storage/ApplicationConst.h"
#include "storage/FileTool.h"
#include "ui/tools/GameState.h"
#include "ui/tools/Log.h"

// The download folder is chosen only when its manifest exists and the hot update is flagged as
// successful. A failing existence check counts as no manifest, which leads to the streaming
// assets.
std::string ApplicationConst::LocalDataPath() {
  std::error_code ec;
  return std::filesystem::exists(DownAssetManifestPath(), ec) && GameState::HotUpdateSuccess
             ? LocalABRootPath()
             : engine::Paths::streamingAssetsPath();
}

namespace {
// Reads the file whole and undoes the scrambling; the same XOR serves both ways, so Encypt
// descrambles here.
std::vector<std::uint8_t> ReadScrambled(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw engine::BundleError("bundle " + path + " cannot be read");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  FileTool::Encypt(bytes);
  return bytes;
}
}  // namespace

// The path is taken by value because the coroutine still needs it after the frame wait, when a
// caller's text could be gone.
engine::Task<BundlePtr> FileTool::LoadAssetBundleFromBytes(std::string path) {
  auto bytes = ReadScrambled(path);
  co_await engine::Wait::NextFrame();  // opening completes on a later frame
  co_return BundlePtr(engine::AssetBundle::LoadFromMemory(std::move(bytes), path));
}

// Holding the shared pointer by value keeps the bundle alive across the wait, even if the caller
// lets go of it.
engine::Task<std::string> FileTool::LoadJsonFromBundleAsync(BundlePtr assetBundle, std::string assetName) {
  co_await engine::Wait::NextFrame();
  auto text = assetBundle->LoadTextAsset(assetName);
  if (!text) throw engine::BundleError("bundle " + assetBundle->name() + " has no text asset " + assetName);
  co_return *text;
}

engine::Task<BundlePtr> FileTool::LoadFromLocalData(std::string name, bool isHotUpdate) {
  // Asking for the hot update is no guarantee of the download folder, since LocalDataPath can
  // itself fall back to the streaming assets.
  const std::string root = isHotUpdate ? ApplicationConst::LocalDataPath() : engine::Paths::streamingAssetsPath();
  co_return co_await LoadAssetBundleFromBytes(root + "/" + name);
}

// Reads and opens within the call, without waiting for a frame, so an unreadable file throws
// BundleError straight at the caller.
BundlePtr FileTool::LoadFromLocalData(const std::string& rootPath, const std::string& name, bool) {
  const std::string path = rootPath + "/" + name;
  Log::Info(path);
  return BundlePtr(engine::AssetBundle::LoadFromMemory(ReadScrambled(path), path));
}
