// What the progression models are handed: the data (tables and the progression lists in the
// pool), where texts are stored, the cipher over the save, a clock for backup stamps and a
// warning log. The records name sounds by the game's `音效` and counters by `counter::`
// (both in progression/data). The game passes the prefs store, the saves' AesCipher, the local
// clock and the debug log; tests and the simulator pass the in-memory versions of
// progression/data/SaveStore.h.
#pragma once

#include <string_view>

#include "progression/data/CounterKeys.h"
#include "progression/data/DataPool.h"
#include "progression/data/GameSound.h"
#include "progression/data/SaveStore.h"

namespace progression {

// The keys the progression keeps its texts under.
inline constexpr const char* kSaveKey = "Save";
inline constexpr const char* kOverShowKey = "OverShow";

struct ProgressionContext {
  // Counters (GetOverPool), claimed ids (GetPoint) and traits (Traits) stay in the pool: the
  // loading seeds them there and the voyage rules read them there.
  DataPool& data;
  ISaveStore& store;
  ITextCipher& cipher;
  IClock& clock;
  IWarningLog& log;
};

// Stores an achievement counter: the achievement store, as the skill tree reaches it.
class ICounterStore {
 public:
  virtual ~ICounterStore() = default;
  virtual void 存储成就(std::string_view 编号, int 完成个数) = 0;
  // The tree this store was connected to is being destroyed (scene teardown, in any order).
  virtual void OnTreeDestroyed() = 0;
};

}  // namespace progression
