/*
 * Turns a folder of tables into a DataPool and a preset name into a SkillBonus, and throws
 * InputError for input it cannot use. A preset is worked out by running the skill tree itself on a
 * copy of the data with an in-memory store, then keeping only the tree's SkillBonus part. "full"
 * buys through the tree's own click methods, and a file preset goes through its own loading of a
 * save.
 */
#include "Inputs.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "build_settings.h"
#include "engine/platform/prefs.h"
#include "progression/skilltree/SkillTree.h"
#include "storage/AesCipher.h"

namespace sim {

namespace {

// Nothing comes back only when the file cannot be opened; an empty file gives an empty string.
// Binary mode keeps the bytes unchanged, which the header test in SaveText relies on.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CollectingLog final : public IWarningLog {
 public:
  void Warning(std::string_view text) override { lines += std::string(text) + "; "; }
  std::string lines;
};

// Buys every level of every skill the tree offers, prerequisites first.
void BuyEverything(progression::SkillTree& tree) {
  tree.获取点数(1'000'000, 0);
  // A skill refused in one pass may be accepted in a later one, once its prerequisites are bought,
  // so passes repeat until one buys nothing.
  for (bool bought = true; bought;) {
    bought = false;
    for (int i = 0; i < static_cast<int>(tree.所有按钮.size()); ++i) {
      // The order matters: 点击加点 has to open the dialog before 点技能 is tried, and a refusal by
      // either moves on to the next button.
      while (!tree.所有按钮[static_cast<std::size_t>(i)].点满() && tree.点击加点(i).openDialog &&
             tree.点技能().bought) {
        bought = true;
      }
    }
  }
}

// The "Save" text of a save file: the value in a prefs store, or the file's whole text.
std::string SaveText(const std::string& file) {
  const std::optional<std::string> content = ReadFile(file);
  if (!content) throw InputError("cannot read the skill preset file " + file);
  // The length 16 is given because the header ends in a NUL, at which a plain literal would be
  // cut. Searching backwards from position 0 tests the start of the text only.
  if (content->rfind(std::string("SQLite format 3\0", 16), 0) != 0) return *content;
  try {
    engine::Prefs::Open(file);
    std::string save = engine::Prefs::GetString(progression::kSaveKey);
    engine::Prefs::Close();
    if (save.empty()) throw InputError("the prefs store " + file + " holds no progression save");
    return save;
  } catch (const engine::PrefsError& e) {
    throw InputError(std::string("cannot read the prefs store: ") + e.what());
  }
}

}  // namespace

DataPool LoadTableFolder(const std::filesystem::path& folder) {
  // What a voyage reads; the skill table is checked by the presets that need it.
  constexpr std::string_view kVoyageTables[] = {"Constants_Values", "Character_Trait", "Event_Data", "Event_Tips"};
  DataPool pool;
  for (const DataTable& table : kDataTables) {
    const std::filesystem::path file = folder / (std::string(table.assetName) + ".json");
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
      // Only a missing optional table is passed over; one that is there but fails to load throws
      // below, whichever table it is.
      if (std::find(std::begin(kVoyageTables), std::end(kVoyageTables), table.assetName) == std::end(kVoyageTables)) {
        continue;
      }
      throw InputError("cannot read the table " + file.string());
    }
    try {
      (pool.*table.load)(*text, nullptr);
    } catch (const TableLoadError& e) {
      throw InputError("cannot load " + file.string() + ": " + e.problem().Describe());
    }
  }
  return pool;
}

SkillBonus SkillPreset(const DataPool& data, const std::string& preset) {
  if (preset == "none") return SkillBonus{};
  if (data.TDPool.empty()) throw InputError("the skill tree needs the skill table Talent_Data");
  // The tree writes counters into its pool and its save into a store: give it copies.
  DataPool pool = data;
  MemorySaveStore store;
  FixedClock clock{0};
  CollectingLog log;
  PlainTextCipher plain;
  AesCipher aes = AesCipher::Saves();
  ITextCipher* cipher = &plain;
  if (preset != "full") {
    std::string text = SaveText(preset);
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    // The first character that is not blank decides: "{" means plain text, anything else, a blank
    // file included, is taken as encrypted.
    if (start == std::string::npos || text[start] != '{') {
      cipher = &aes;
    }
    store.texts[progression::kSaveKey] = text;
  }
  progression::SkillTree tree({pool, store, *cipher, clock, log});
  tree.刷新显示();
  if (preset == "full") {
    BuyEverything(tree);
  } else {
    const progression::SaveRead read = tree.读取数据();
    if (!read.restored) throw InputError("the progression save in " + preset + " cannot be read: " + read.warning);
  }
  // Copies just the SkillBonus base out of the tree, so nothing returned refers to the local pool,
  // store or cipher.
  return static_cast<const SkillBonus&>(tree);
}

}  // namespace sim
