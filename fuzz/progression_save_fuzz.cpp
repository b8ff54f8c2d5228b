// The progression save "Save" as the data loading restores it: the skill tree reads it, then the
// achievement store. Whatever the text, no crash, and the text is kept (in place or backed up).
#include "ProgressionWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::StoredText(data, size);
  fuzz::ProgressionWorld world(progression::kSaveKey, text);
  const progression::SaveRead read = world.tree.读取数据();
  world.achievements.读取成就();
  // A save the tree restored is rewritten from what it read; one it could not read is backed up
  // (an empty text is no save at all).
  if (!read.restored && !text.empty() && !fuzz::Kept(world.store, progression::kSaveKey, text)) __builtin_trap();
  return 0;
}
