// The skill tree and the achievement store over the shipped tables and an in-memory store holding
// one text under one key: what the progression fuzzers read that text with.
#pragma once

#include <string>

#include "FuzzWorld.h"
#include "progression/achievements/AchievementStore.h"
#include "progression/skilltree/SkillTree.h"

namespace fuzz {

struct ProgressionWorld {
  ProgressionWorld(const char* key, const std::string& text) { store.texts[key] = text; }

  DataPool pool = Tables();
  MemorySaveStore store;
  AesCipher cipher = AesCipher::Saves();
  FixedClock clock{1'700'000'000};
  NullWarningLog log;
  progression::ProgressionContext context{pool, store, cipher, clock, log};
  progression::SkillTree tree{context};
  progression::AchievementStore achievements{context, tree};
};

}  // namespace fuzz
