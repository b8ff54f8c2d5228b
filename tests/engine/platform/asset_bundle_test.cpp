/*
 * Builds sound, damaged and hostile zip archives and checks what AssetBundle makes of them, from
 * files under TEST_TMP_DIR or from bytes in memory. Faults show at two moments: a bad end record
 * or directory, a repeated name or a name that climbs out of the folder throws BundleError on
 * loading, while a fault in one entry throws only when LoadTextAsset reads it. Many cases also
 * look for the archive's or entry's name and a phrase of the reason in the message, so rewording
 * those messages breaks tests here.
 */
#include "engine/platform/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/ZipWriter.h"

using namespace engine;
namespace fs = std::filesystem;
using test_support::ZipBytes;
using test_support::ZipEntry;

namespace {

// Writes the entries in the given order, creating the folder first, and returns the path as the
// string that error messages are later searched for.
std::string MakeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  fs::create_directories(file.parent_path());
  std::vector<ZipEntry> zipped;
  for (auto& [name, text] : entries) zipped.push_back({name, text});
  test_support::WriteZip(file.string(), zipped);
  return file.string();
}

TEST(AssetBundleTest, LoadsTextAssetsByNameFromFileAndMemory) {
  auto path = MakeZip(fs::path(TEST_TMP_DIR) / "bundle.zip", {{"Events_Data", "{\"a\":1}"}, {"中文", "文本"}});
  auto b = AssetBundle::LoadFromFile(path);
  EXPECT_EQ(b->LoadTextAsset("Events_Data"), std::optional<std::string>("{\"a\":1}"));
  EXPECT_EQ(b->LoadTextAsset("中文"), std::optional<std::string>("文本"));
  EXPECT_EQ(b->LoadTextAsset("missing"), std::nullopt);
  auto text = b->LoadTextAsset("Events_Data");
  b->Unload();
  EXPECT_EQ(*text, "{\"a\":1}");  // loaded assets outlive the bundle

  std::ifstream in(path, std::ios::binary);
  // The empty braces stand for the end-of-stream iterator, so this reads the whole file.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  auto m = AssetBundle::LoadFromMemory(bytes);
  EXPECT_EQ(m->GetAllAssetNames().size(), 2u);
}

TEST(AssetBundleTest, MissingOrNonZipFilesFailWithTheirName) {
  fs::path junk = fs::path(TEST_TMP_DIR) / "junk.assetbundle";
  fs::create_directories(junk.parent_path());
  { std::ofstream(junk) << "not a zip"; }
  // Two ways to fail: a file that exists but is no archive, and a path where no file was written.
  for (const std::string& p : {junk.string(), (fs::path(TEST_TMP_DIR) / "nothing.zip").string()}) {
    try {
      AssetBundle::LoadFromFile(p);
      FAIL() << p;
    } catch (const BundleError& e) {
      EXPECT_NE(std::string(e.what()).find(p), std::string::npos);
    }
  }
  EXPECT_THROW(AssetBundle::LoadFromMemory({1, 2, 3}), BundleError);
}

TEST(AssetBundleTest, ContentChangedOnDiskFailsItsChecksumInsteadOfLoading) {
  // Stored rather than deflated, so the digits can be found and changed in the raw bytes.
  std::vector<unsigned char> bytes = ZipBytes({{"Ship_Data", "{\"Mileage\":1200}", /*deflate=*/false}});
  const std::string text(bytes.begin(), bytes.end());
  const size_t at = text.find("1200");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = '9';  // same size, different content: only the CRC can tell
  fs::path file = fs::path(TEST_TMP_DIR) / "flipped.zip";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

  // Opening still succeeds, because the directory is intact; the checksum is compared when the
  // entry is read.
  auto b = AssetBundle::LoadFromFile(file.string());
  EXPECT_THROW(b->LoadTextAsset("Ship_Data"), BundleError);
}

// An archive the reader refuses when opened: the message names it and says why.
TEST(AssetBundleTest, DamagedArchivesAreRefusedWhenOpened) {
  const std::vector<unsigned char> good = ZipBytes({{"Event_Tips", "{\"tips\":[]}"}, {"Ship_Data", "{}"}});
  // Offset of the end record, the last thing in the archive. The damage below counts from here: +4
  // is the disk number, +8 and +10 the entry counts, +12 the directory's size and +16 its offset.
  const size_t end = good.size() - test_support::kZipEndRecordBytes;
  // Zip numbers are little-endian, lowest byte first: 0x7fffffff is written as ff ff ff 7f.
  const auto put32 = [](std::vector<unsigned char>& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  struct Case {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> damage;
    const char* says;
  };
  // Entries are numbered from 0 in the messages. With the count raised to 3 over two records, 0
  // and 1 are read and the directory "ends before entry 2". In the name case the length grows from
  // 9 to 255 with only 9 bytes left, hence "inside entry 1".
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "not a zip archive"},
      {"the end record cut short", [](auto& b) { b.pop_back(); }, "not a zip archive"},
      {"cut in half", [](auto& b) { b.resize(b.size() / 2); }, "not a zip archive"},
      {"bytes after the end record", [](auto& b) { b.push_back(0); }, "not a zip archive"},
      {"a directory past the end", [&](auto& b) { put32(b, end + 16, static_cast<std::uint32_t>(b.size())); },
       "outside the archive"},
      {"a directory larger than the archive", [&](auto& b) { put32(b, end + 12, 0x7fffffff); }, "outside the archive"},
      {"more entries than the directory holds", [&](auto& b) { b[end + 8] = b[end + 10] = 3; }, "ends before entry 2"},
      // The last entry's name length: its record (46 bytes and "Ship_Data") ends where the end record starts.
      {"an entry's name running past the directory", [&](auto& b) { b[end - 46 - 9 + 28] = 0xff; },
       "ends inside entry 1"},
      {"split over disks", [&](auto& b) { b[end + 4] = 1; }, "split"},
      {"zip64 records", [&](auto& b) { put32(b, end + 16, 0xffffffff); }, "zip64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so damage does not add up.
    std::vector<unsigned char> bytes = good;
    c.damage(bytes);
    try {
      AssetBundle::LoadFromMemory(bytes, "damaged.assetbundle");
      ADD_FAILURE() << "opened";
    } catch (const BundleError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("damaged.assetbundle"), std::string::npos) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
  // The untouched archive opens and reads, so the refusals above come from the damage alone.
  EXPECT_EQ(AssetBundle::LoadFromMemory(good)->LoadTextAsset("Ship_Data"), std::optional<std::string>("{}"));
}

// An entry whose headers lie opens, but reading it fails with a message naming it; the entries
// beside it still read.
TEST(AssetBundleTest, EntriesWhoseHeadersLieFailWhenRead) {
  const std::string text = "{\"Event\":[1,2,3,4,5,6,7,8,9,10]}";
  struct Case {
    const char* what;
    ZipEntry entry;
    const char* says;
  };
  // Builds a truthful entry, then lets the caller overwrite single header fields such as size or
  // crc.
  const auto lie = [&](bool deflate, auto&& change) {
    ZipEntry e{"Event_Data", text, deflate};
    change(e);
    return e;
  };
  const auto size = static_cast<std::uint32_t>(text.size());
  // The text is 32 bytes, so the false sizes are 33 and 31: unpacking must give exactly the stated
  // size, neither more nor less. The case past the archive's end sets both sizes to 1 MiB, or the
  // stored entry would fail for disagreeing sizes instead. Flag bit 0 marks encryption and method
  // 8 is deflate.
  const Case cases[] = {
      {"deflated, larger than it unpacks to", lie(true, [&](ZipEntry& e) { e.size = size + 1; }), "does not unpack"},
      {"deflated, smaller than it unpacks to", lie(true, [&](ZipEntry& e) { e.size = size - 1; }), "does not unpack"},
      {"deflated, no size at all", lie(true, [&](ZipEntry& e) { e.size = 0; }), "does not unpack"},
      {"deflated, packed bytes cut short", lie(true, [&](ZipEntry& e) { e.packedSize = 3; }), "does not unpack"},
      {"stored, sizes that disagree", lie(false, [&](ZipEntry& e) { e.size = size - 1; }), "sizes disagree"},
      {"packed bytes past the archive's end", lie(false, [&](ZipEntry& e) { e.packedSize = e.size = 1u << 20; }),
       "past the archive's end"},
      {"a wrong checksum", lie(true, [&](ZipEntry& e) { e.crc = 12345; }), "checksum"},
      {"stored bytes read as deflated", lie(false, [&](ZipEntry& e) { e.method = 8; }), "damaged"},
      {"packed another way", lie(true, [&](ZipEntry& e) { e.method = 12; }), "method 12"},
      {"encrypted", lie(false, [&](ZipEntry& e) { e.flags = 1; }), "encrypted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lying entry sits between two good ones, so a reader that let its false sizes shift what
    // follows would lose Event_Tips.
    auto b = AssetBundle::LoadFromMemory(ZipBytes({{"Ship_Data", "{}"}, c.entry, {"Event_Tips", "[]"}}), "lies");
    try {
      b->LoadTextAsset("Event_Data");
      ADD_FAILURE() << "read";
    } catch (const BundleError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("Event_Data"), std::string::npos) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
    EXPECT_EQ(b->LoadTextAsset("Ship_Data"), std::optional<std::string>("{}"));
    EXPECT_EQ(b->LoadTextAsset("Event_Tips"), std::optional<std::string>("[]"));
  }
}

TEST(AssetBundleTest, AnEntryWhoseHeaderIsMissingFailsWhenRead) {
  std::vector<unsigned char> bytes = ZipBytes({{"Event_Data", "{}"}});
  // The first entry's local header starts at byte 0. The directory is untouched, so the bundle
  // opens and the fault shows on reading.
  bytes[0] = 'X';  // the local header's signature
  auto b = AssetBundle::LoadFromMemory(bytes);
  EXPECT_THROW(b->LoadTextAsset("Event_Data"), BundleError);
}

TEST(AssetBundleTest, TwoEntriesOfOneNameRefuseTheBundle) {
  // Refused at loading, since a lookup by name could not tell the two apart.
  EXPECT_THROW(AssetBundle::LoadFromMemory(ZipBytes({{"Event_Data", "{}"}, {"Event_Data", "[]"}})), BundleError);
}

TEST(AssetBundleTest, EntryNamesThatLeaveTheFolderRefuseTheWholeBundle) {
  // A ".." part is refused even where the path would end up inside, as in a\..\b, and a backslash
  // separates parts like a slash. The last name is given its length, 16, because a plain literal
  // would stop at the zero byte after "Event_Data" and look harmless.
  for (const std::string& bad : std::vector<std::string>{"../Event_Data", "/etc/Event_Data", "tables/../../Event_Data", "..", "a\\..\\b",
                                "C:Event_Data", std::string("Event_Data\0/../x", 16)}) {
    SCOPED_TRACE(bad);
    // The good entry beside the bad one must not save the bundle.
    auto path = MakeZip(fs::path(TEST_TMP_DIR) / "escape.zip", {{"Event_Tips", "{}"}, {bad, "{}"}});
    try {
      AssetBundle::LoadFromFile(path);
      ADD_FAILURE() << "opened";
    } catch (const BundleError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(path), std::string::npos) << what;
      EXPECT_NE(what.find("leave"), std::string::npos) << what;
    }
  }
  // Dots inside a name are harmless.
  auto ok = MakeZip(fs::path(TEST_TMP_DIR) / "dots.zip", {{"tables/..hidden", "{}"}, {"a..b", "{}"}});
  EXPECT_EQ(AssetBundle::LoadFromFile(ok)->GetAllAssetNames().size(), 2u);
}

TEST(AssetBundleTest, AnEntryThatUnpacksPastTheLimitIsRefusedBeforeItIsRead) {
  // One byte over the limit, the smallest size that must be refused.
  const std::string huge(AssetBundle::kMaxAssetBytes + 1, '0');  // deflates to a few kilobytes
  auto path = MakeZip(fs::path(TEST_TMP_DIR) / "bomb.zip", {{"Event_Data", huge}, {"Event_Tips", "{}"}});
  auto b = AssetBundle::LoadFromFile(path);
  try {
    b->LoadTextAsset("Event_Data");
    ADD_FAILURE() << "read";
  } catch (const BundleError& e) {
    EXPECT_NE(std::string(e.what()).find("Event_Data"), std::string::npos) << e.what();
  }
  // The limit is applied per entry: the small neighbour still reads.
  EXPECT_EQ(b->LoadTextAsset("Event_Tips"), std::optional<std::string>("{}"));
}

}  // namespace
