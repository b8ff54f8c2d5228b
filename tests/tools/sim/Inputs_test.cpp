/*
 * Checks how the simulator reads its inputs: a folder of JSON tables, and a skill argument that is
 * either a preset word (full or none) or the path of a save file. The fixture gives each test a
 * scratch folder, where tests write good or broken files and then hand the paths to
 * LoadTableFolder and SkillPreset. Input that cannot be used has to surface as an InputError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/CleanStateTest.h"
#include "Inputs.h"
#include "build_settings.h"
#include "engine/platform/prefs.h"
#include "progression/skilltree/SkillTree.h"
#include "storage/AesCipher.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

class SimInputs : public test_support::CleanStateTest {
 protected:
  // The process id in the name keeps test processes running side by side out of each other's
  // folder. Tests in one process get the same path in turn, so the destructor has to empty it for
  // the next one.
  SimInputs() : folder(fs::temp_directory_path() / ("voyage_sim_test_" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
  }
  ~SimInputs() override { fs::remove_all(folder); }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = folder / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // Loaded on the first call and shared by later ones, hence const: a test that needs a pool of
  // its own copies it, as the save file test does.
  static const DataPool& Shipped() {
    static const DataPool pool = LoadTableFolder(VOYAGE_DATA_DIR);
    return pool;
  }

  fs::path folder;
};

TEST_F(SimInputs, MissingOrBrokenTablesAreNamed) {
  for (const char* name : {"Constants_Values", "Character_Trait", "Event_Data", "Event_Tips"}) {
    fs::copy(fs::path(VOYAGE_FIXTURE_DIR) / (std::string(name) + ".json"), folder / (std::string(name) + ".json"),
             fs::copy_options::overwrite_existing);
  }
  EXPECT_NO_THROW(LoadTableFolder(folder));  // the skill and achievement tables may be missing

  // Well-formed JSON whose row has an id and nothing else, so the load must fail on the row's
  // content and not on its syntax.
  Write("Event_Data.json", "{\"JSON数据\": [{\"event_id\": 1}]}");
  try {
    LoadTableFolder(folder);
    ADD_FAILURE() << "a broken events table loaded";
  } catch (const InputError& e) {
    EXPECT_NE(std::string(e.what()).find("Event_Data.json"), std::string::npos) << e.what();
  }
  fs::remove(folder / "Event_Tips.json");
  EXPECT_THROW(LoadTableFolder(folder), InputError);
}

TEST_F(SimInputs, FullTreeHoldsEverySkillAtItsTopLevel) {
  const SkillBonus full = SkillPreset(Shipped(), "full");
  int checked = 0;
  for (const auto& [type, attributes] : Shipped().TDPool) {
    for (const auto& [attribute, levels] : attributes) {
      const SkillBonusField* field = FindSkillBonusField(type, attribute);
      ASSERT_NE(field, nullptr);
      // The last entry of levels counts as the top level, so the full tree must hold its val_3.
      const float top = std::prev(levels.end())->second.val_3;
      // A field points to either a float or an int member; the int is widened so both kinds
      // compare with val_3.
      const float held = field->floatMember ? full.*(field->floatMember) : static_cast<float>(full.*(field->intMember));
      EXPECT_EQ(held, top) << field->name;
      ++checked;
    }
  }
  // Keeps the loops from passing on an empty or shortened skill table.
  EXPECT_EQ(checked, 15);
  const SkillBonus none = SkillPreset(Shipped(), "none");
  EXPECT_EQ(none.额外行动点, 0);
  EXPECT_EQ(none.里程05增加, 0);
}

TEST_F(SimInputs, SaveFileInEveryFormTheGameKeepsIt) {
  // A tree with two skills bought, as the game would save it.
  DataPool pool = Shipped();
  MemorySaveStore store;
  PlainTextCipher plain;
  FixedClock clock{0};
  NullWarningLog log;
  // The game's tree without its prerequisites, so the two skills can be bought alone: a save keeps
  // levels in node order, whatever the prerequisites.
  std::vector<progression::SkillNodeLayout> layout = progression::DefaultSkillLayout();
  for (progression::SkillNodeLayout& node : layout) node.前置按钮.clear();
  progression::SkillTree tree({pool, store, plain, clock, log}, layout);
  tree.刷新显示();
  tree.获取点数(100, 0);
  for (int node = 0; node < static_cast<int>(tree.所有按钮.size()); ++node) {
    if (tree.所有按钮[node].技能类型 == 3 || tree.所有按钮[node].技能类型 == 5) {
      tree.点击加点(node);
      // Takes no node, so it has to follow 点击加点 for the node it is meant for.
      tree.点技能();
    }
  }
  // Without a real purchase the comparisons below would hold as 0 == 0.
  ASSERT_GT(tree.额外行动点, 0);
  const std::string text = tree.存档文本();
  AesCipher aes = AesCipher::Saves();
  const std::string encrypted = aes.Encrypt(text);
  const fs::path prefs = folder / "prefs.db";
  engine::Prefs::Open(prefs.string());
  engine::Prefs::SetString(progression::kSaveKey, encrypted);
  // Closed first, because SkillPreset reads this same file by its path in the loop below.
  engine::Prefs::Close();

  for (const fs::path& file : {Write("save.json", text), Write("save.txt", encrypted), prefs}) {
    const SkillBonus bonus = SkillPreset(Shipped(), file.string());
    EXPECT_EQ(bonus.额外行动点, tree.额外行动点) << file;
    EXPECT_EQ(bonus.里程05增加, tree.里程05增加) << file;
    // A skill that was not bought stays at 0, which a reader falling back on the full tree would
    // fail.
    EXPECT_EQ(bonus.健康消耗减少, 0) << file;
  }
}

TEST_F(SimInputs, UnreadableSaveFilesAreRefused) {
  for (const fs::path& file : {Write("bad.json", "{\"All_Points\": 3}"), Write("bad.txt", "not a cipher text"),
                               folder / "absent.json"}) {
    EXPECT_THROW(SkillPreset(Shipped(), file.string()), InputError) << file;
  }
  // A preferences file that opens normally but holds one integer and no saved tree: this too is
  // refused, not read as a tree without skills.
  const fs::path empty = folder / "empty.db";
  engine::Prefs::Open(empty.string());
  engine::Prefs::SetInt("FatigueCount", 3);
  engine::Prefs::Close();
  EXPECT_THROW(SkillPreset(Shipped(), empty.string()), InputError);
}

}  // namespace
}  // namespace sim
