#include <stdexcept>

#include "game/rules/VoyageLog.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/VoyagePolicy.h"

namespace rules {

namespace {

void Note(VoyageState& s, const VoyageContext& c, const Outcome& o) {
  if (c.keepLog) AppendVoyageLog(s.voyageLog, o.events);
}

// Answers the event `opened` reports, if any, with the policy's choice.
void AnswerEvent(VoyageState& s, VoyageContext& c, VoyagePolicy& policy, Outcome& out, const Outcome& opened) {
  const VoyageEvent* open = opened.events.Find(VoyageEvent::Kind::EventOpened);
  if (!open) return;
  const Events_Data* event = c.data.EDPool.find(open->id);
  if (!event) return;
  Outcome answer = 选项使用(s, c, policy.ChooseOption(s, *event));
  Note(s, c, answer);
  if (const VoyageEvent* end = answer.events.Ending()) out.events.push_back(*end);
}

}  // namespace

VoyageResult PlayVoyage(VoyageState& s, VoyageContext& c, VoyagePolicy& policy,
                        const std::function<void(const VoyageState&)>& onDay, int maxDays) {
  随机天赋(s, c);
  for (int index : policy.ChooseTraits(s, c.data)) 选择该天赋(s, index, true);
  return PlayChosenVoyage(s, c, policy, onDay, maxDays);
}

VoyageResult PlayChosenVoyage(VoyageState& s, VoyageContext& c, VoyagePolicy& policy,
                              const std::function<void(const VoyageState&)>& onDay, int maxDays) {
  if (!确认选择(s).events.Has(VoyageEvent::Kind::TraitsConfirmed)) {
    throw std::logic_error("three different traits must be chosen before a voyage starts");
  }
  Outcome day = 开始新游戏(s, c);
  Note(s, c, day);
  AnswerEvent(s, c, policy, day, day);

  const int firstDay = s.游戏天数;
  const VoyageEvent* end = day.events.Ending();
  while (!end && s.游戏天数 - firstDay < maxDays) {
    // One day: the policy's actions until it ends the day or the voyage ends.
    while (!end) {
      const VoyagePolicy::Action action = policy.NextAction(s, c.data);
      if (action.kind == VoyagePolicy::Action::Kind::NextDay) break;
      if (action.kind == VoyagePolicy::Action::Kind::Draw) {
        const Outcome drawn = 抽卡动作(s, c);
        Note(s, c, drawn);
        抽卡显示结束(s, c);
        if (const VoyageEvent* e = drawn.events.Ending()) day.events.push_back(*e);
        end = day.events.Ending();
        // A refused draw: nothing more to draw with today.
        if (!drawn.events.Has(VoyageEvent::Kind::CardDrawn)) break;
      } else {
        const Outcome used = action.kind == VoyagePolicy::Action::Kind::UseCard
                                 ? 使用卡片(s, c, action.card)
                                 : 宝箱按钮方法(s, c);
        Note(s, c, used);
        if (const VoyageEvent* e = used.events.Ending()) day.events.push_back(*e);
        end = day.events.Ending();
      }
    }
    if (end) break;
    day = 进入下一天(s, c);
    Note(s, c, day);
    if ((end = day.events.Ending())) break;
    Outcome second = 进入下一天后半(s, c);
    Note(s, c, second);
    // The day's event opened with its advance; the second half only shows it.
    AnswerEvent(s, c, policy, day, day);
    end = day.events.Ending();
    if (onDay) onDay(s);
  }

  VoyageResult result;
  result.days = s.游戏天数;
  result.draws = s.抽卡次数;
  result.cures = s.解决事件次数;
  if (end) {
    显示结束故事(s, c);
    result.胜利 = end->won;
    result.cause = end->cause;
    result.score = VoyageScore(s, c.Constants().pointSuccess, result.胜利);
    result.points = s.游戏结束获得积分;
  }
  return result;
}

}  // namespace rules
