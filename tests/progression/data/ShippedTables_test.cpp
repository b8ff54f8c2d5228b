// The tables the game ships: the bundle the build packs holds every table under its asset name,
// byte for byte as in data/, and all of them load in the game's order without a single note.
#include "progression/data/DataPool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <zip.h>

#include "support/CleanStateTest.h"

namespace {

// Binary mode keeps line endings untouched, which the byte comparison needs. A file that cannot be
// opened reads as empty text.
std::string ReadSource(const std::string& assetName) {
  std::ifstream in(std::string(VOYAGE_DATA_DIR) + "/" + assetName + ".json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShippedTablesTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    int error = 0;
    _zip.reset(zip_open(VOYAGE_BUNDLE_PATH, ZIP_RDONLY, &error));
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // archive.
    ASSERT_NE(_zip, nullptr) << "cannot open " << VOYAGE_BUNDLE_PATH << " (" << error << ")";
  }

  // Problems come back as marker text instead of a failure here. The caller then reports them
  // under its own table name, either as a mismatch or, since a marker is not valid JSON, as a load
  // error.
  std::string Entry(const char* name) {
    zip_stat_t stat;
    if (zip_stat(_zip.get(), name, 0, &stat) != 0) return "<missing>";
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(_zip.get(), name, 0),
                                                            zip_fclose);
    std::string text(stat.size, '\0');
    if (!file || zip_fread(file.get(), text.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
      return "<unreadable>";
    }
    return text;
  }

  // The archive is only read, so it is closed by discarding it, which writes nothing back.
  std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, zip_discard};
};

TEST_F(ShippedTablesTest, TheBundleHoldsEveryTableUnderItsAssetName) {
  // The count rules out extra entries; the loop then finds each table by name. Together they make
  // the two sets equal.
  EXPECT_EQ(zip_get_num_entries(_zip.get(), 0), static_cast<zip_int64_t>(kDataTables.size()));
  for (const DataTable& table : kDataTables) {
    SCOPED_TRACE(table.assetName);
    EXPECT_EQ(Entry(table.assetName), ReadSource(table.assetName));
  }
}

TEST_F(ShippedTablesTest, EveryTableLoadsInTheGameOrderWithoutNotes) {
  DataPool pool;
  std::vector<TableProblem> notes;
  for (const DataTable& table : kDataTables) {
    SCOPED_TRACE(table.assetName);
    EXPECT_NO_THROW((pool.*table.load)(Entry(table.assetName), &notes));
  }
  // Notes are collected across all tables and reported afterwards, so a single run lists every
  // one.
  for (const TableProblem& note : notes) ADD_FAILURE() << note.Describe();
  EXPECT_FALSE(pool.ESPool.empty());
  EXPECT_FALSE(pool.CVPool.empty());
  EXPECT_FALSE(pool.CTPool.empty());
  EXPECT_FALSE(pool.TDPool.empty());
  EXPECT_FALSE(pool.ADPool.empty());
  EXPECT_FALSE(pool.EDPool.empty());
  EXPECT_EQ(pool.ETPool.size(), 3u);
  // Loading the achievements creates their counters, and each must start from zero.
  for (const auto& [key, value] : pool.GetOverPool) EXPECT_EQ(value, 0) << key;
}

}  // namespace
