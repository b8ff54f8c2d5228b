// The voyage rule tests' fixture: the small data set of tests/fixtures/voyage, a voyage whose
// next draws the test may pin, and in-memory progression, store, cipher, clock and log.
// The rules reach no process-wide state, so these fixtures need no clean-state base (and the
// test program links nothing of the engine).
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ScreenFlow.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/VoyageSave.h"

namespace rules::testing {

inline const DataPool& FixtureData() {
  static const DataPool pool = [] {
    DataPool p;
    for (const DataTable& table : kDataTables) {
      std::ifstream in(std::string(VOYAGE_FIXTURE_DIR) + "/" + table.assetName + ".json");
      if (!in) continue;  // the rules need only some of the tables
      std::stringstream text;
      text << in.rdbuf();
      (p.*table.load)(text.str(), nullptr);
    }
    return p;
  }();
  return pool;
}

// Fails to decrypt anything: a save written under another key.
class ForeignKeyCipher final : public ITextCipher {
 public:
  std::string Encrypt(std::string_view plain) override { return std::string(plain); }
  std::optional<std::string> Decrypt(std::string_view) override { return std::nullopt; }
};

// The change `out` reports for `attribute` (0 when none), and whether it reports an end.
inline float ChangeOf(const Outcome& out, Attribute attribute) {
  float change = 0;
  for (const VoyageEvent& e : out.events)
    if (e.kind == VoyageEvent::Kind::AttributeChanged && e.attribute == attribute) change += e.change;
  return change;
}
inline bool Ended(const Outcome& out) { return out.events.Ending() != nullptr; }

// What the screens make of `out`: its events through the screen flow's table, over `tables`.
inline game::ScreenDirections Shown(const Outcome& out, const DataPool& tables = FixtureData()) {
  return game::DirectionsOf(out.events, tables);
}
// The console line the screens write for `out`, or "" for none.
inline std::string ConsoleLine(const Outcome& out) {
  const game::ScreenDirections shown = Shown(out);
  return shown.logLines.empty() ? "" : shown.logLines[0];
}

// What a whole voyage played outside the game needs: in-memory services and a context that saves
// nothing (the pinned tables of a seed's voyage).
struct QuietVoyage {
  FixedClock clock{1'766'620'800};
  MemoryProgression progression;
  MemorySaveStore store;
  PlainTextCipher cipher;
  NullWarningLog log;
  VoyageContext c{FixtureData(), clock, progression, store, cipher, log, false};
};

class VoyageTest : public ::testing::Test {
 protected:
  VoyageTest() { Reseed(7); }

  // The voyage's stream from `seed`; the pinned draws still come first.
  void Reseed(std::uint64_t seed) {
    SeedVoyage(s, seed);
    s.random.Pin(&pinned);
  }

  PinnedDraws pinned;
  FixedClock clock{1'766'620'800};
  MemoryProgression progression;
  MemorySaveStore store;
  PlainTextCipher cipher;
  MemoryWarningLog log;
  VoyageContext c{FixtureData(), clock, progression, store, cipher, log};
  VoyageState s;

  // A new voyage with these three traits (the default ones change nothing).
  Outcome NewVoyage(std::array<int, 3> traits = {10012, 10013, 10014}) {
    for (int i = 0; i < 3; ++i) {
      s.天赋候选[i] = traits[i];
      s.天赋选择[i] = true;
    }
    s.天赋候选[3] = 10000;
    s.天赋选择[3] = false;
    return 开始新游戏(s, c);
  }

  // The rest of the state after a draw or effect, for "nothing else changed" checks.
  std::string SaveText() const { return 存档文字(s); }
};

}  // namespace rules::testing
