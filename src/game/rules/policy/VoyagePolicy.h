// Who plays a voyage when nobody taps: tests, the benchmark, the simulator and the autoplay mode
// drive whole voyages through the rules with a policy. A policy only chooses; the rules decide.
#pragma once

#include <array>
#include <functional>

#include "game/rules/Outcome.h"
#include "game/rules/VoyageContext.h"
#include "game/rules/VoyageState.h"

namespace rules {

class VoyagePolicy {
 public:
  struct Action {
    enum class Kind { Draw, UseCard, OpenBox, NextDay };
    Kind kind = Kind::NextDay;
    int card = 0;  // cargo index for UseCard
  };

  virtual ~VoyagePolicy() = default;
  // Three different indices 0..3 of the offers in s.天赋候选.
  virtual std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) = 0;
  // True for option one of the event on show.
  virtual bool ChooseOption(const VoyageState& s, const Events_Data& event) = 0;
  // The next thing to do during a day; NextDay ends it.
  virtual Action NextAction(const VoyageState& s, const DataPool& data) = 0;
};

struct VoyageResult {
  bool 胜利 = false;
  EndCause cause = EndCause::完成旅程;
  int days = 0;
  int score = 0;
  int points = 0;  // skill points earned
  int draws = 0;
  int cures = 0;
};

// Plays one voyage from the talent deal to the end screen. `onDay` (optional) sees the state each
// morning, after the day advance. A voyage that runs past `maxDays` stops there unfinished
// (a policy that never ends its days must not hang the caller). While it plays, the operations
// report the kinds of event the context asks for and the few the driver reads itself.
VoyageResult PlayVoyage(VoyageState& s, VoyageContext& c, VoyagePolicy& policy,
                        const std::function<void(const VoyageState&)>& onDay = {},
                        int maxDays = 100000);
// The same from a talent hand already chosen (three toggles of s.天赋选择 on, e.g. traits fixed
// by the caller): confirm, new voyage, days.
VoyageResult PlayChosenVoyage(VoyageState& s, VoyageContext& c, VoyagePolicy& policy,
                              const std::function<void(const VoyageState&)>& onDay = {},
                              int maxDays = 100000);

}  // namespace rules
