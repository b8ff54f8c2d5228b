// The announced-achievements text "OverShow" as the achievement store reads it on every counter
// it stores. Whatever the text, no crash, and it only grows.
#include "FuzzWorld.h"
#include "progression/achievements/AchievementStore.h"
#include "progression/skilltree/SkillTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DataPool pool = fuzz::Tables();
  const std::string text(reinterpret_cast<const char*>(data), size);
  MemorySaveStore store;
  store.texts[progression::kOverShowKey] = text;
  AesTextCipher cipher;
  FixedClock clock(1'700'000'000);
  NullWarningLog log;
  progression::ProgressionContext context{pool, store, cipher, clock, log};
  progression::SkillTree tree(context);
  progression::AchievementStore achievements(context, tree);
  for (const char* key : {"1*0", "2*0", "7*0", "11*0", "99*0"}) achievements.存储成就(key, 1000);
  const std::string after = store.GetText(progression::kOverShowKey);
  if (after.compare(0, text.size(), text) != 0) __builtin_trap();  // announced entries were lost
  return 0;
}
