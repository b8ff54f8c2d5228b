#include "engine/platform/asset_bundle.h"

#include <zip.h>
#include <zlib.h>

#include <string_view>

#include "engine/platform/out_of_memory.h"

namespace engine {

namespace {
// libzip's and its inflater's allocation failures: no memory, not a damaged bundle.
bool IsOutOfMemory(const zip_error_t* err) {
  const int code = zip_error_code_zip(err);
  return code == ZIP_ER_MEMORY || (code == ZIP_ER_ZLIB && zip_error_code_system(err) == Z_MEM_ERROR);
}
void EndIfOutOfMemory(const zip_error_t* err) {
  if (IsOutOfMemory(err)) OutOfMemory();
}

std::string ZipErrorText(int code) {
  zip_error_t err;
  zip_error_init_with_code(&err, code);
  std::string text = zip_error_strerror(&err);
  zip_error_fini(&err);
  return text;
}
// A name a careless unpacker would write outside its folder.
bool LeavesFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos)
    return true;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Adopt(zip_t* z, const std::string& name, std::vector<unsigned char> bytes) {
  std::unique_ptr<AssetBundle> b(new AssetBundle());
  b->_name = name;
  b->_bytes = std::move(bytes);
  b->_zip = z;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    // Raw names: the check must see exactly the bytes an unpacker would use.
    const char* entry = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!entry) throw BundleError("bundle " + name + ": entry " + std::to_string(i) + " has no readable name");
    if (LeavesFolder(entry))
      throw BundleError("bundle " + name + " is refused: its entry name \"" + std::string(entry) +
                        "\" would leave the bundle's folder");
  }
  return b;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  int code = 0;
  // No ZIP_CHECKCONS: archivers differ in harmless details it rejects; entry CRCs are still
  // checked when an entry is read, so damaged content fails there.
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!z && code == ZIP_ER_MEMORY) OutOfMemory();
  if (!z) throw BundleError("bundle " + path + " cannot be opened: " + ZipErrorText(code));
  return Adopt(z, path, {});
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<unsigned char> bytes, const std::string& name) {
  zip_error_t err;
  zip_error_init(&err);
  // The vector's buffer moves with it into the bundle, so the source stays valid.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
  if (!src) {
    EndIfOutOfMemory(&err);
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    throw BundleError("bundle " + name + " cannot be read: " + text);
  }
  zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &err);
  if (!z) {
    zip_source_free(src);
    EndIfOutOfMemory(&err);
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    throw BundleError("bundle " + name + " is not a valid archive: " + text);
  }
  zip_error_fini(&err);
  return Adopt(z, name, std::move(bytes));
}

AssetBundle::~AssetBundle() { Unload(); }

void AssetBundle::Unload() {
  if (_zip) zip_discard(_zip);
  _zip = nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!_zip) return names;
  zip_int64_t n = zip_get_num_entries(_zip, 0);
  for (zip_int64_t i = 0; i < n; ++i)
    if (const char* name = zip_get_name(_zip, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
  return names;
}

bool AssetBundle::Contains(const std::string& asset) const {
  return _zip && zip_name_locate(_zip, asset.c_str(), 0) >= 0;
}

std::optional<std::string> AssetBundle::LoadTextAsset(const std::string& asset) const {
  if (!_zip) throw BundleError("bundle " + _name + " is unloaded");
  zip_int64_t index = zip_name_locate(_zip, asset.c_str(), 0);
  if (index < 0) return std::nullopt;
  zip_stat_t st;
  if (zip_stat_index(_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    throw BundleError("bundle " + _name + ": entry " + asset + " cannot be read");
  if (st.size > kMaxAssetBytes)
    throw BundleError("bundle " + _name + ": entry " + asset + " would unpack to " + std::to_string(st.size) +
                      " bytes, more than the " + std::to_string(kMaxAssetBytes) + " an asset may have");
  zip_file_t* f = zip_fopen_index(_zip, static_cast<zip_uint64_t>(index), 0);
  if (!f) EndIfOutOfMemory(zip_get_error(_zip));
  if (!f) throw BundleError("bundle " + _name + ": entry " + asset + " cannot be opened: " + zip_strerror(_zip));
  std::string text(static_cast<size_t>(st.size), '\0');
  zip_int64_t got = zip_fread(f, text.data(), st.size);
  // libzip checks the CRC only on a read that meets the end of the entry: make one.
  char past = 0;
  const zip_int64_t tail = zip_fread(f, &past, 1);
  const bool noMemory = (got < 0 || tail < 0) && IsOutOfMemory(zip_file_get_error(f));
  zip_fclose(f);
  if (noMemory) OutOfMemory();
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size || tail != 0)
    throw BundleError("bundle " + _name + ": entry " + asset + " is damaged");
  return text;
}

}  // namespace engine
