// The progression save "Save" as the data loading restores it: the skill tree reads it, then the
// achievement store. Whatever the text, no crash, and the text is kept (in place or backed up).
#include "FuzzWorld.h"
#include "progression/achievements/AchievementStore.h"
#include "progression/skilltree/SkillTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DataPool pool = fuzz::Tables();
  const std::string text = fuzz::StoredText(data, size);
  MemorySaveStore store;
  store.texts[progression::kSaveKey] = text;
  AesTextCipher cipher;
  FixedClock clock(1'700'000'000);
  NullWarningLog log;
  progression::ProgressionContext context{pool, store, cipher, clock, log};
  progression::SkillTree tree(context);
  progression::AchievementStore achievements(context, tree);
  const progression::SaveRead read = tree.读取数据();
  achievements.读取成就();
  // A save the tree restored is rewritten from what it read; one it could not read is backed up
  // (an empty text is no save at all).
  if (!read.restored && !text.empty() && !fuzz::Kept(store, progression::kSaveKey, text)) __builtin_trap();
  return 0;
}
