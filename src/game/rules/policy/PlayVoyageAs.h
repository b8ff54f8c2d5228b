// PlayVoyage and PlayChosenVoyage for a policy of a known type: a caller that plays many voyages
// with one policy (the simulator) calls it without a virtual call per action. The voyage goes
// exactly as through VoyagePolicy.
#pragma once

#include <functional>
#include <stdexcept>

#include "game/rules/VoyageLog.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

namespace detail {

// The events the driver reads itself; with the log, every kind. (Whether a draw drew a card it
// reads from the draw count: a card drawn is the one event of every draw.)
inline constexpr EventKinds kDriverReads{VoyageEvent::Kind::EventOpened};

// What the driver keeps of the operations while it plays: the log when the context asks for it,
// and the voyage's end. The operations report what the caller reads and what the driver reads.
class Driver {
 public:
  Driver(VoyageState& s, VoyageContext& c) : _s(s), _c(c), _callerReads(c.reported) {
    c.reported = c.keepLog ? EventKinds::All() : _callerReads | kDriverReads;
  }
  ~Driver() { _c.reported = _callerReads; }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void Took(const Outcome& o) {
    if (_c.keepLog) AppendVoyageLog(_s.voyageLog, o.events);
    if (const VoyageEvent* e = o.events.Ending(); e && !end.reached) end = {true, e->won, e->cause};
  }

  // Answers the event `opened` reports, if any, with the policy's choice.
  template <class Policy>
  void AnswerEvent(Policy& policy, const Outcome& opened) {
    const VoyageEvent* open = opened.events.Find(VoyageEvent::Kind::EventOpened);
    if (!open) return;
    const Events_Data* event = _c.data.EDPool.find(open->id);
    if (!event) return;
    Took(选项使用(_s, _c, policy.ChooseOption(_s, *event)));
  }

  // The voyage's end, once an operation reported it (plain fields: GCC takes an optional's payload
  // read after its check for an uninitialised one).
  struct Ending {
    bool reached = false;
    bool won = false;
    EndCause cause = EndCause::完成旅程;
  };
  Ending end;

 private:
  VoyageState& _s;
  VoyageContext& _c;
  const EventKinds _callerReads;
};

}  // namespace detail

template <class Policy>
VoyageResult PlayChosenVoyageAs(VoyageState& s, VoyageContext& c, Policy& policy,
                                const std::function<void(const VoyageState&)>& onDay = {}, int maxDays = 100000) {
  using Kind = VoyagePolicy::Action::Kind;
  if (!确认选择(s).events.Has(VoyageEvent::Kind::TraitsConfirmed)) {
    throw std::logic_error("three different traits must be chosen before a voyage starts");
  }
  detail::Driver driver(s, c);
  const detail::Driver::Ending& end = driver.end;
  {
    const Outcome start = 开始新游戏(s, c);
    driver.Took(start);
    driver.AnswerEvent(policy, start);
  }

  const int firstDay = s.游戏天数;
  while (!end.reached && s.游戏天数 - firstDay < maxDays) {
    // One day: the policy's actions until it ends the day or the voyage ends.
    while (!end.reached) {
      const VoyagePolicy::Action action = policy.NextAction(s, c.data);
      if (action.kind == Kind::NextDay) break;
      if (action.kind == Kind::Draw) {
        const int drawsBefore = s.抽卡次数;
        driver.Took(抽卡动作(s, c));
        抽卡显示结束(s, c);
        // A refused draw: nothing more to draw with today.
        if (s.抽卡次数 == drawsBefore) break;
      } else {
        driver.Took(action.kind == Kind::UseCard ? 使用卡片(s, c, action.card) : 宝箱按钮方法(s, c));
      }
    }
    if (end.reached) break;
    const Outcome day = 进入下一天(s, c);
    driver.Took(day);
    if (end.reached) break;
    driver.Took(进入下一天后半(s, c));
    // The day's event opened with its advance; the second half only shows it.
    driver.AnswerEvent(policy, day);
    if (onDay) onDay(s);
  }

  VoyageResult result;
  result.days = s.游戏天数;
  result.draws = s.抽卡次数;
  result.cures = s.解决事件次数;
  if (end.reached) {
    显示结束故事(s, c);
    result.胜利 = end.won;
    result.cause = end.cause;
    result.score = VoyageScore(s, c.Constants().pointSuccess, result.胜利);
    result.points = s.游戏结束获得积分;
  }
  return result;
}

template <class Policy>
VoyageResult PlayVoyageAs(VoyageState& s, VoyageContext& c, Policy& policy,
                          const std::function<void(const VoyageState&)>& onDay = {}, int maxDays = 100000) {
  随机天赋(s, c);
  for (int index : policy.ChooseTraits(s, c.data)) 选择该天赋(s, index, true);
  return PlayChosenVoyageAs(s, c, policy, onDay, maxDays);
}

}  // namespace rules
