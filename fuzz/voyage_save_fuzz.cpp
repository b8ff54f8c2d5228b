// The voyage save "Playing" as the home screen and the continue button meet it: decrypt, parse,
// continue. Whatever the text, no crash, and a text that cannot be continued is kept (in place or
// backed up).
#include "FuzzWorld.h"
#include "game/rules/VoyageSave.h"
#include "game/rules/VoyageState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DataPool& tables = fuzz::Tables();
  const std::string text = fuzz::StoredText(data, size);
  MemorySaveStore store;
  store.texts[rules::kPlayingKey] = text;
  AesCipher cipher = AesCipher::Saves();
  FixedClock clock(1'700'000'000);
  rules::MemoryProgression progression;
  NullWarningLog log;
  rules::VoyageContext context{tables, clock, progression, store, cipher, log};
  // A save that reads may go on (and end, when its numbers say so); one that does not must stay.
  bool continued = false;
  if (rules::有进行中的航行(context)) {
    rules::VoyageState state;
    continued = rules::读取继续游戏(state, context).has_value();
  }
  if (!continued && !fuzz::Kept(store, rules::kPlayingKey, text)) __builtin_trap();  // the voyage was lost
  return 0;
}
