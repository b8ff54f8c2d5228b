#include "ui/tips/TipBand.h"

#include <algorithm>
#include <vector>

#include "engine/core/globals.h"
#include "engine/core/object.h"

namespace {
// Enabled bands, the latest last. Held weakly: a band torn down without its disable hook (a runtime
// dropped whole) reads as gone.
std::vector<engine::Ref<const TipBand>>& Enabled() {
  static std::vector<engine::Ref<const TipBand>> bands;
  return bands;
}
const bool g_joinsReset = engine::Globals::OnReset([] { Enabled().clear(); });
}  // namespace

const TipBand* TipBand::Current() {
  auto& bands = Enabled();
  while (!bands.empty() && !bands.back()) bands.pop_back();
  return bands.empty() ? nullptr : bands.back().get();
}

void TipBand::OnEnable() { Enabled().push_back(this); }

void TipBand::OnDisable() {
  auto& bands = Enabled();
  bands.erase(std::remove_if(bands.begin(), bands.end(), [this](const auto& b) { return !b || b.get() == this; }),
              bands.end());
}
