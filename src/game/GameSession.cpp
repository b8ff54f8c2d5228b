#include "game/GameSession.h"

#include <algorithm>

#include "game/rules/VoyageRules.h"
#include "progression/screens/ScreenFeedback.h"

namespace game {

void SessionProgression::获取点数(int 加点) { progression_screens::Tip(_models.skills.获取点数(加点).tip); }

bool SessionProgression::已选过天赋(int 天赋编号) const {
  const auto& traits = _data.Traits;
  return std::find(traits.begin(), traits.end(), 天赋编号) != traits.end();
}

int SessionProgression::记录天赋(int 天赋编号) {
  _data.Traits.push_back(天赋编号);
  return static_cast<int>(_data.Traits.size());
}

GameSession::GameSession(DataPool& data)
    : data(data),
      progression(progressionContext()),
      voyageProgression(progression, data),
      context{data, services.clock, voyageProgression, services.store, services.cipher, services.log} {}

progression::ProgressionContext GameSession::progressionContext() {
  return {data, services.store, services.cipher, services.clock, services.log};
}

std::string GameSession::CheckTables(const DataPool& tables) const { return rules::CheckVoyageData(tables); }

}  // namespace game
