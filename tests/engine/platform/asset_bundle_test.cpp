/*
 * Writes small zip files with libzip under TEST_TMP_DIR and reads them back through AssetBundle.
 * Opening a bundle already refuses files that are not zips and entry names that lead out of the
 * folder. Checksum and size are checked only when an asset is loaded, so a bundle with one bad
 * entry can open. Refusals are thrown as BundleError, while a name that is not in the bundle just
 * gives nullopt.
 */
#include "engine/platform/asset_bundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string MakeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  fs::create_directories(file.parent_path());
  fs::remove(file);
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (auto& [name, text] : entries) {
    // The last argument 0 means libzip neither copies nor frees the text. It reads the buffer in
    // zip_close, so the entries must stay alive until then; the callers' temporaries last until
    // MakeZip returns.
    zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
    zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
  }
  zip_close(z);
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
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  auto m = AssetBundle::LoadFromMemory(bytes);
  EXPECT_EQ(m->GetAllAssetNames().size(), 2u);
}

TEST(AssetBundleTest, MissingOrNonZipFilesFailWithTheirName) {
  fs::path junk = fs::path(TEST_TMP_DIR) / "junk.assetbundle";
  fs::create_directories(junk.parent_path());
  { std::ofstream(junk) << "not a zip"; }
  // One file exists but holds no zip, the other is not there at all. Both messages must contain
  // the path.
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
  const std::string text = "{\"Mileage\":1200}";
  fs::path file = fs::path(TEST_TMP_DIR) / "flipped.zip";
  fs::create_directories(file.parent_path());
  fs::remove(file);
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  zip_int64_t i = zip_file_add(z, "Ship_Data", zip_source_buffer(z, text.data(), text.size(), 0), 0);
  zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);  // bytes stored as they are
  zip_close(z);
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The text can be found in the raw file only because the entry is stored without compression.
  // Changing the first digit turns 1200 into 9200, while the recorded checksum still belongs to
  // the old content.
  const size_t at = bytes.find("1200");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = '9';  // same size, different content: only the CRC can tell
  { std::ofstream(file, std::ios::binary) << bytes; }

  // Opening succeeds because the content is not read yet; the mismatch shows when the asset is
  // loaded.
  auto b = AssetBundle::LoadFromFile(file.string());
  EXPECT_THROW(b->LoadTextAsset("Ship_Data"), BundleError);
}

TEST(AssetBundleTest, EntryNamesThatLeaveTheFolderRefuseTheWholeBundle) {
  // Covers a climb at the start, an absolute path, a climb that goes further up than it went down,
  // a bare "..", backslashes as separators and a drive prefix. The backslash name would resolve to
  // plain b, yet its ".." part is enough to refuse it.
  for (const std::string bad : {"../Event_Data", "/etc/Event_Data", "tables/../../Event_Data", "..", "a\\..\\b",
                                "C:Event_Data"}) {
    SCOPED_TRACE(bad);
    // The harmless Event_Tips entry does not save the bundle: one bad name refuses all of it.
    auto path = MakeZip(fs::path(TEST_TMP_DIR) / "escape.zip", {{"Event_Tips", "{}"}, {bad, "{}"}});
    try {
      AssetBundle::LoadFromFile(path);
      ADD_FAILURE() << "opened";
    } catch (const BundleError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(path), std::string::npos) << what;
      // Ties the refusal to the entry name; an ordinary failure to open the zip would also throw
      // BundleError with the path.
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
  // The refusal concerns that one entry; the same open bundle still serves the others.
  EXPECT_EQ(b->LoadTextAsset("Event_Tips"), std::optional<std::string>("{}"));
}

}  // namespace
