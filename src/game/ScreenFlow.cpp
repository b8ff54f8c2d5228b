#include "game/ScreenFlow.h"

namespace game {

namespace {

using Kind = rules::VoyageEvent::Kind;
using rules::EndCause;
using rules::VoyageEvent;

// One row per event kind that changes more than the voyage screen's own widgets.
struct Row {
  Kind kind;
  void (*direct)(const VoyageEvent& event, ScreenDirections& out);
};

const char* DefeatLog(EndCause cause) {
  switch (cause) {
    case EndCause::体力归零: return "体力归零失败";
    case EndCause::健康归零: return "健康归零失败";
    case EndCause::物资归零: return "物资归零失败";
    case EndCause::完成旅程: break;
  }
  return "";
}

constexpr Row kTable[] = {
    {Kind::VoyageEntered,
     [](const VoyageEvent& e, ScreenDirections& out) {
       out.music = Music::选择天赋bgm;
       out.refreshHome = true;
       if (e.amount == 1) out.openStory = true;
     }},
    // The deal of the talent selection shows it at once; the rewarded re-deal stays where it is.
    {Kind::TraitsDealt,
     [](const VoyageEvent& e, ScreenDirections& out) {
       if (e.amount != 0) return;
       out.screen = ScreenSwitch{Screen::选择天赋, false, false, {}};
       out.refreshHome = true;
     }},
    {Kind::TraitsConfirmed,
     [](const VoyageEvent&, ScreenDirections& out) {
       out.screen = ScreenSwitch{Screen::游戏界面, true, false, {AtCover::开始新游戏}};
     }},
    {Kind::VoyageStarted, [](const VoyageEvent&, ScreenDirections& out) { out.music = Music::游戏背景音乐; }},
    {Kind::VoyageContinued,
     [](const VoyageEvent&, ScreenDirections& out) {
       out.screen = ScreenSwitch{Screen::游戏界面, true, false, {AtCover::修改游戏BGM}};
     }},
    {Kind::AttributeChanged,
     [](const VoyageEvent& e, ScreenDirections& out) {
       if (e.attribute == rules::Attribute::游戏体力) out.refreshHome = true;
     }},
    {Kind::DayAdvanced,
     [](const VoyageEvent&, ScreenDirections& out) {
       out.dayTransition = true;
       out.secondHalf = true;
     }},
    // The end screen comes under the fade and the story after it; a day that ended the voyage
    // shows its transition without the second half.
    {Kind::VoyageEnded,
     [](const VoyageEvent& e, ScreenDirections& out) {
       if (!e.won) out.logText = DefeatLog(e.cause);
       out.screen = ScreenSwitch{Screen::结束界面, true, true, {AtCover::显示结束故事}};
       out.secondHalf = false;
     }},
};

}  // namespace

ScreenDirections DirectionsOf(const rules::VoyageEvents& events) {
  ScreenDirections out;
  for (const VoyageEvent& e : events)
    for (const Row& row : kTable)
      if (row.kind == e.kind) row.direct(e, out);
  return out;
}

ScreenSwitch StartOver() { return ScreenSwitch{Screen::首界面, true, false, {AtCover::进入游戏}}; }

}  // namespace game
