// AssetBundle: a zip archive of named text assets (the data bundle). Opened from a file or from
// bytes in memory; a damaged or missing archive throws BundleError naming the file and the reason.
// An archive with an entry name that could leave a folder (absolute, "..", backslash) is refused
// when opened, and no asset is read past kMaxAssetBytes, whatever its header claims.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace engine {

class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetBundle {
 public:
  // The largest text asset read; the game's tables are a few dozen kilobytes.
  static constexpr size_t kMaxAssetBytes = 16u << 20;

  static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
  static std::unique_ptr<AssetBundle> LoadFromMemory(std::vector<unsigned char> bytes, const std::string& name = "memory");
  ~AssetBundle();

  const std::string& name() const { return _name; }
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& asset) const;
  // The asset's text, or nothing when the bundle holds no such asset. Throws BundleError when the
  // entry exists but cannot be read.
  std::optional<std::string> LoadTextAsset(const std::string& asset) const;
  // Closes the archive; loaded texts stay valid (they are copies).
  void Unload();
  bool loaded() const { return _zip != nullptr; }

 private:
  AssetBundle() = default;
  static std::unique_ptr<AssetBundle> Adopt(::zip* z, const std::string& name, std::vector<unsigned char> bytes);
  std::string _name;
  std::vector<unsigned char> _bytes;  // backing store of a bundle opened from memory
  ::zip* _zip = nullptr;
};

}  // namespace engine
