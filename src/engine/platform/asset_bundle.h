// AssetBundle: a zip archive of named text assets (the data bundle). Opened from a file or from
// bytes in memory; a damaged or missing archive throws BundleError naming the file and the reason.
// An archive with an entry name that could leave a folder (absolute, "..", backslash) is refused
// when opened, and no asset is read past kMaxAssetBytes, whatever its header claims. Entries are
// stored or deflated; each one read is checked against its sizes and CRC.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetBundle {
 public:
  // The largest text asset read; the game's tables are a few dozen kilobytes.
  static constexpr size_t kMaxAssetBytes = 16u << 20;
  // The largest archive opened: the whole of it is read into memory.
  static constexpr size_t kMaxArchiveBytes = 64u << 20;

  static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
  static std::unique_ptr<AssetBundle> LoadFromMemory(std::vector<unsigned char> bytes, const std::string& name = "memory");

  const std::string& name() const { return _name; }
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& asset) const;
  // The asset's text, or nothing when the bundle holds no such asset. Throws BundleError when the
  // entry exists but cannot be read.
  std::optional<std::string> LoadTextAsset(const std::string& asset) const;
  // Lets the archive go; loaded texts stay valid (they are copies).
  void Unload();
  bool loaded() const { return _loaded; }

 private:
  // An entry as the archive's central directory lists it.
  struct Entry {
    std::string name;
    std::uint16_t flags = 0, method = 0;
    std::uint32_t crc = 0;
    std::uint64_t packedSize = 0, size = 0, localHeader = 0;
  };
  AssetBundle() = default;
  static std::unique_ptr<AssetBundle> Open(std::vector<unsigned char> bytes, const std::string& name);
  const Entry* Find(const std::string& asset) const;
  std::string _name;
  std::vector<unsigned char> _bytes;  // the whole archive
  std::vector<Entry> _entries;
  bool _loaded = false;
};

}  // namespace engine
