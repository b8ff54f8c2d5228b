/*
 * Opens zip archives held in memory and unpacks single entries on request. Both loaders end in
 * Open, which finds the end-of-directory record, walks the directory and keeps a checked list of
 * entries beside the raw bytes. LoadTextAsset looks a name up in that list, follows its offset to
 * the local header, and unpacks and verifies the data. An entry's packed data is not looked at
 * until it is asked for, so damage there shows only then. Numbers from the archive are read
 * through Reader, which keeps each read within bounds.
 */
#include "engine/platform/asset_bundle.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

#include "engine/platform/out_of_memory.h"

namespace engine {

namespace {

// The records of a zip archive this reader knows (all numbers little-endian).
constexpr std::uint32_t kLocalHeader = 0x04034b50, kCentralEntry = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr size_t kLocalHeaderBytes = 30, kEndOfDirectoryBytes = 22;
constexpr std::uint16_t kStored = 0, kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;  // general-purpose flag bit 0
constexpr std::uint16_t kZip64Extra = 0x0001;
// A 32-bit size or offset with this value says that the real number stands in the entry's zip64
// extra field.
constexpr std::uint32_t kZip64Mark = 0xffffffff;

// Reads little-endian numbers from a range of the archive; a read past its end marks it short.
class Reader {
 public:
  // Both positions are clamped to the archive, so _at never passes _end and the subtraction in Has
  // cannot wrap. A start past the end gives a reader that is short from the outset.
  Reader(const std::vector<unsigned char>& bytes, std::uint64_t at, std::uint64_t end)
      : _bytes(bytes), _end(std::min<std::uint64_t>(end, bytes.size())) {
    _at = std::min(at, _end);
    _short = at > _end;
  }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
  std::uint64_t U64() { return Number(8); }
  // The view points into the archive's bytes and is valid only as long as they are.
  std::string_view Text(std::uint64_t n) {
    if (!Has(n)) return {};
    std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _at), static_cast<size_t>(n));
    _at += n;
    return text;
  }
  void Skip(std::uint64_t n) {
    if (Has(n)) _at += n;
  }
  // A failed check also moves to the end and leaves the short mark set, so a caller can do a run
  // of reads and ask isShort once afterwards.
  bool Has(std::uint64_t n) {
    if (_end - _at >= n) return true;
    _short = true;
    _at = _end;
    return false;
  }
  bool isShort() const { return _short; }
  std::uint64_t at() const { return _at; }

 private:
  std::uint64_t Number(int n) {
    if (!Has(static_cast<std::uint64_t>(n))) return 0;
    std::uint64_t v = 0;
    // Highest byte first: the bytes 50 4b give 0x4b, then 0x4b50.
    for (int i = n - 1; i >= 0; --i) v = v << 8 | _bytes[static_cast<size_t>(_at) + static_cast<size_t>(i)];
    _at += static_cast<std::uint64_t>(n);
    return v;
  }
  const std::vector<unsigned char>& _bytes;
  std::uint64_t _end, _at = 0;
  bool _short = false;
};

// A name a careless unpacker would write outside its folder.
bool LeavesFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return true;
  // Compares whole path parts: "a/../b" and "a/.." are refused, "a..b" passes.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// A name as a message shows it: quoted, control bytes written as \xNN (a NUL would end the message).
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (const char ch : name) {
    // As a signed char, a byte from 0x80 up would be negative and count as a control byte; the
    // cast lets UTF-8 names through unchanged.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte != 0x7f) {
      out += ch;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  return out + '"';
}

// The end-of-directory record: the last one whose comment runs exactly to the archive's end.
std::optional<std::uint64_t> FindEndOfDirectory(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kEndOfDirectoryBytes) return std::nullopt;
  const size_t last = bytes.size() - kEndOfDirectoryBytes;
  // The comment length is a 16-bit number, so the record starts at most 0xffff bytes before the
  // last place where it fits.
  const size_t first = last > 0xffff ? last - 0xffff : 0;
  // The test sees the old value and the body the decremented one, so the scan runs from last down
  // to first and can include 0 without wrapping.
  for (size_t at = last + 1; at-- > first;) {
    Reader r(bytes, at, bytes.size());
    if (r.U32() != kEndOfDirectory) continue;
    // With the 4 signature bytes read, 16 more lead to the comment length at offset 20.
    r.Skip(16);
    if (at + kEndOfDirectoryBytes + r.U16() == bytes.size()) return at;
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(std::vector<unsigned char> bytes, const std::string& name) {
  const auto refuse = [&name](const std::string& why) { return BundleError("bundle " + name + " " + why); };
  if (bytes.size() > kMaxArchiveBytes)
    throw refuse("is refused: it has " + std::to_string(bytes.size()) + " bytes, more than the " +
                 std::to_string(kMaxArchiveBytes) + " a bundle may have");
  const std::optional<std::uint64_t> end = FindEndOfDirectory(bytes);
  if (!end) throw refuse("is not a zip archive");
  Reader eod(bytes, *end + 4, bytes.size());
  const std::uint16_t disk = eod.U16(), directoryDisk = eod.U16(), onDisk = eod.U16(), count = eod.U16();
  const std::uint32_t directorySize = eod.U32(), directoryAt = eod.U32();
  if (disk != 0 || directoryDisk != 0 || onDisk != count)
    throw refuse("is split over several files, which a bundle may not be");
  // Only the archive-wide zip64 form is refused; an entry's own zip64 field is read below.
  if (count == 0xffff || directorySize == kZip64Mark || directoryAt == kZip64Mark)
    throw refuse("uses zip64 records, which a bundle does not need");
  // Added in 64 bits, since two 32-bit numbers could wrap to a small sum and pass.
  if (std::uint64_t{directoryAt} + directorySize > *end)
    throw refuse("is damaged: its directory lies outside the archive");

  std::unique_ptr<AssetBundle> b(new AssetBundle());
  b->_name = name;
  Reader r(bytes, directoryAt, std::uint64_t{directoryAt} + directorySize);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::string entryNumber = "entry " + std::to_string(i);
    // A reader that has run out yields 0, so a count larger than the directory holds also ends
    // here.
    if (r.U32() != kCentralEntry) throw refuse("is damaged: its directory ends before " + entryNumber);
    Entry e;
    r.Skip(4);  // the versions that made it and that it needs
    e.flags = r.U16();
    e.method = r.U16();
    r.Skip(4);  // time and date
    e.crc = r.U32();
    e.packedSize = r.U32();
    e.size = r.U32();
    const std::uint16_t nameBytes = r.U16(), extraBytes = r.U16(), commentBytes = r.U16();
    r.Skip(8);  // disk, attributes
    e.localHeader = r.U32();
    // Raw names: the check must see exactly the bytes an unpacker would use.
    e.name = std::string(r.Text(nameBytes));
    // Opened before r skips the field, but not read until the check below has shown that the field
    // lies inside the directory.
    Reader extra(bytes, r.at(), r.at() + extraBytes);
    r.Skip(extraBytes);
    r.Skip(commentBytes);
    if (r.isShort()) throw refuse("is damaged: its directory ends inside " + entryNumber);
    // Sizes too large for the record stand in the zip64 field, in this order, each only when marked.
    while (extra.Has(4)) {
      const std::uint16_t id = extra.U16(), fieldBytes = extra.U16();
      if (id != kZip64Extra) {
        extra.Skip(fieldBytes);
        continue;
      }
      Reader field(bytes, extra.at(), extra.at() + fieldBytes);
      // An unmarked value takes no room in the field: with only size and localHeader marked, the
      // first 8 bytes are the size and the next 8 the offset.
      for (std::uint64_t* v : {&e.size, &e.packedSize, &e.localHeader})
        if (*v == kZip64Mark) *v = field.U64();
      if (field.isShort()) throw refuse("is damaged: " + entryNumber + " has a short zip64 field");
      break;
    }
    if (LeavesFolder(e.name))
      throw refuse("is refused: its entry name " + Quoted(e.name) + " would leave the bundle's folder");
    // Find stops at the first match, so a second entry of the same name could never be loaded.
    for (const Entry& earlier : b->_entries)
      if (earlier.name == e.name) throw refuse("is refused: it holds two entries named " + Quoted(e.name));
    b->_entries.push_back(std::move(e));
  }
  // Moved last, because the readers above refer to bytes. The entries hold copied names and plain
  // offsets, which the move leaves valid.
  b->_bytes = std::move(bytes);
  b->_loaded = true;
  return b;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  // Opening at the end makes tellg give the file's size, so the limit is checked before memory is
  // taken for the content.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw BundleError("bundle " + path + " cannot be opened: " + std::strerror(errno));
  const std::streamoff size = in.tellg();
  if (size < 0) throw BundleError("bundle " + path + " cannot be read");
  if (static_cast<std::uint64_t>(size) > kMaxArchiveBytes)
    throw BundleError("bundle " + path + " is refused: it has " + std::to_string(size) + " bytes, more than the " +
                      std::to_string(kMaxArchiveBytes) + " a bundle may have");
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw BundleError("bundle " + path + " cannot be read");
  return Open(std::move(bytes), path);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<unsigned char> bytes, const std::string& name) {
  return Open(std::move(bytes), name);
}

void AssetBundle::Unload() {
  // From here on LoadTextAsset throws instead of answering that the asset does not exist, while
  // Contains is simply false for every name.
  _loaded = false;
  _entries = {};
  _bytes = {};
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const Entry& e : _entries) names.push_back(e.name);
  return names;
}

// The pointer leads into _entries, so it must not be kept past Unload.
const AssetBundle::Entry* AssetBundle::Find(const std::string& asset) const {
  for (const Entry& e : _entries)
    if (e.name == asset) return &e;
  return nullptr;
}

bool AssetBundle::Contains(const std::string& asset) const { return Find(asset) != nullptr; }

// An absent name gives nullopt; an unloaded bundle or an entry that cannot be read throws.
std::optional<std::string> AssetBundle::LoadTextAsset(const std::string& asset) const {
  if (!_loaded) throw BundleError("bundle " + _name + " is unloaded");
  const Entry* e = Find(asset);
  if (!e) return std::nullopt;
  const auto fail = [&](const std::string& why) { return BundleError("bundle " + _name + ": entry " + asset + " " + why); };
  // Must come before the buffer is made below, whose length is this number from the archive.
  if (e->size > kMaxAssetBytes)
    throw fail("would unpack to " + std::to_string(e->size) + " bytes, more than the " +
               std::to_string(kMaxAssetBytes) + " an asset may have");
  if (e->flags & kEncrypted) throw fail("is encrypted");
  if (e->method != kStored && e->method != kDeflated)
    throw fail("is packed by method " + std::to_string(e->method) + ", which is not read (only stored or deflated)");
  Reader local(_bytes, e->localHeader, _bytes.size());
  if (local.U32() != kLocalHeader) throw fail("is damaged: its header is missing");
  // Skips to offset 26, where the two lengths stand: 4 bytes are read and 30 - 8 = 22 passed.
  local.Skip(kLocalHeaderBytes - 8);
  const std::uint16_t nameBytes = local.U16(), extraBytes = local.U16();
  // The local header has its own name and extra lengths, which may differ from the directory's, so
  // the start of the data is worked out from these.
  local.Skip(std::uint64_t{nameBytes} + extraBytes);
  // Has does not advance when it succeeds, so at() below is still the first packed byte.
  if (local.isShort() || !local.Has(e->packedSize)) throw fail("is damaged: it runs past the archive's end");
  const unsigned char* packed = _bytes.data() + local.at();

  std::string text(static_cast<size_t>(e->size), '\0');
  if (e->method == kStored) {
    // The copy takes size bytes, but only packedSize bytes were shown to lie inside the archive.
    if (e->packedSize != e->size) throw fail("is damaged: its sizes disagree");
    std::memcpy(text.data(), packed, text.size());
  } else {
    z_stream z{};
    // Negative window bits select raw deflate data, as zip holds it, without the zlib header and
    // trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) OutOfMemory();
    z.next_in = const_cast<Bytef*>(packed);
    z.avail_in = static_cast<uInt>(e->packedSize);
    z.next_out = reinterpret_cast<Bytef*>(text.data());
    z.avail_out = static_cast<uInt>(text.size());
    // The output buffer has the full expected size, so a single call with Z_FINISH must complete
    // the stream.
    const int result = inflate(&z, Z_FINISH);
    const bool whole = result == Z_STREAM_END && z.avail_out == 0;
    // Runs before either failure below is raised, so zlib's state is released on those paths too.
    inflateEnd(&z);
    if (result == Z_MEM_ERROR) OutOfMemory();
    // A stream that ends early or goes on past the size the directory gives is damaged alike.
    if (!whole) throw fail("is damaged: it does not unpack to its " + std::to_string(e->size) + " bytes");
  }
  const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  if (crc != e->crc) throw fail("is damaged: its checksum does not match");
  return text;
}

}  // namespace engine
