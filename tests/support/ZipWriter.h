// Zip archives for the bundle tests, written the way an archiver writes them (local headers, the
// central directory, its end record; no data descriptors). An entry's fields can be made to lie,
// in both headers alike, to make a damaged or hostile archive; the program links ZLIB::ZLIB.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct ZipEntry {
  std::string name;
  std::string text;
  bool deflate = true;
  // Written instead of the true values when set.
  std::optional<std::uint16_t> method, flags;
  std::optional<std::uint32_t> crc, size, packedSize;
};

namespace zip_writer_detail {
inline void Put(std::vector<unsigned char>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline std::string Deflate(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  return packed;
}
}  // namespace zip_writer_detail

// The archive's end record is its last 22 bytes (no comment).
constexpr size_t kZipEndRecordBytes = 22;

inline std::vector<unsigned char> ZipBytes(const std::vector<ZipEntry>& entries) {
  using zip_writer_detail::Put;
  std::vector<unsigned char> out, directory;
  for (const ZipEntry& e : entries) {
    const std::string packed = e.deflate ? zip_writer_detail::Deflate(e.text) : e.text;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(e.text.data()), static_cast<uInt>(e.text.size())));
    const std::uint16_t method = e.method.value_or(e.deflate ? 8 : 0);
    const auto offset = static_cast<std::uint32_t>(out.size());
    const auto fields = [&](std::vector<unsigned char>& to) {
      Put(to, 20, 2);  // version needed
      Put(to, e.flags.value_or(0), 2);
      Put(to, method, 2);
      Put(to, 0, 4);  // time, date
      Put(to, e.crc.value_or(crc), 4);
      Put(to, e.packedSize.value_or(static_cast<std::uint32_t>(packed.size())), 4);
      Put(to, e.size.value_or(static_cast<std::uint32_t>(e.text.size())), 4);
      Put(to, e.name.size(), 2);
      Put(to, 0, 2);  // extra field
    };
    Put(out, 0x04034b50, 4);
    fields(out);
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), packed.begin(), packed.end());

    Put(directory, 0x02014b50, 4);
    Put(directory, 20, 2);  // version made by
    fields(directory);
    Put(directory, 0, 2);  // comment
    Put(directory, 0, 2);  // disk
    Put(directory, 0, 6);  // attributes
    Put(directory, offset, 4);
    directory.insert(directory.end(), e.name.begin(), e.name.end());
  }
  const size_t directoryAt = out.size();
  out.insert(out.end(), directory.begin(), directory.end());
  Put(out, 0x06054b50, 4);
  Put(out, 0, 4);  // disks
  Put(out, entries.size(), 2);
  Put(out, entries.size(), 2);
  Put(out, directory.size(), 4);
  Put(out, directoryAt, 4);
  Put(out, 0, 2);  // comment
  return out;
}

inline void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  const std::vector<unsigned char> bytes = ZipBytes(entries);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_support
