// The tables the game ships: the bundle the build packs holds every table under its asset name,
// byte for byte as in data/, and all of them load in the game's order without a single note.
#include "progression/data/DataPool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/asset_bundle.h"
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
  void SetUp() override { _bundle = engine::AssetBundle::LoadFromFile(VOYAGE_BUNDLE_PATH); }

  std::string Entry(const char* name) { return _bundle->LoadTextAsset(name).value_or("<missing>"); }

  std::unique_ptr<engine::AssetBundle> _bundle;
};

TEST_F(ShippedTablesTest, TheBundleHoldsEveryTableUnderItsAssetName) {
  EXPECT_EQ(_bundle->GetAllAssetNames().size(), kDataTables.size());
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
