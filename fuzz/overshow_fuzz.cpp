// The announced-achievements text "OverShow" as the achievement store reads it on every counter
// it stores. Whatever the text, no crash, and it only grows.
#include "ProgressionWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::ProgressionWorld world(progression::kOverShowKey, text);
  for (const char* key : {"1*0", "2*0", "7*0", "11*0", "99*0"}) world.achievements.存储成就(key, 1000);
  const std::string after = world.store.GetText(progression::kOverShowKey);
  if (after.compare(0, text.size(), text) != 0) __builtin_trap();  // announced entries were lost
  return 0;
}
