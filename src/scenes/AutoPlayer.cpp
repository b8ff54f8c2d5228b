/*
 * Turns the policy's decisions into taps on the screen. Update waits out the pause and anything
 * still moving, then sends the first tap in a queue of node paths; once the queue is empty, Plan
 * refills it from the screen on show and leaves the voyage screen to PlanVoyageMove. A path that
 * is not active when its turn comes drops the rest of the queue, so the next move is planned
 * afresh.
 */
#include "scenes/AutoPlayer.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/事件界面.h"
#include "game/显示抽卡.h"
#include "game/游戏界面.h"
#include "game/首航提示界面.h"
#include "progression/data/DataPool.h"

namespace {

// The screen on show: the talent screen opens over home, so the later screens are asked first.
int ScreenShown(const GameController& c) {
  for (int i = 3; i >= 0; --i) {
    if (c.界面[i] && c.界面[i]->activeSelf()) return i;
  }
  // No screen is up: Plan then queues nothing and Update asks again on a later frame.
  return -1;
}

}  // namespace

bool AutoPlayer::Idle() const {
  const GameController* c = controller;
  const 游戏界面* voyage = c ? c->voyageScreen : nullptr;
  return c && !c->switching() && !c->voyage._isPromptCard && !(voyage && voyage->过渡中()) &&
         !(c->显示抽卡界面 && c->显示抽卡界面->showing()) && !(c->首航提示 && c->首航提示->due());
}

bool AutoPlayer::Shown(const std::string& path) const {
  const engine::Node* n = screens ? screens->Find(path) : nullptr;
  return n && n->activeInHierarchy();
}

void AutoPlayer::Update() {
  // Counts down even while the screen is busy, so a long animation uses up the pause and the next
  // tap follows once Idle() holds.
  _wait -= engine::Time::Presented(engine::Time::deltaTime);
  if (_wait > 0 || !screens || !controller || !policy || !Idle()) return;
  // A panel that slides away must be gone before the next move (another tap would recall it).
  if (_closing && _closing->activeInHierarchy()) return;
  _closing = nullptr;
  // A first-voyage hint goes with a tap before anything else.
  if (Shown("Voyage/FirstHint")) {
    engine::EventSystem::Tap({540, 960});
    _wait = pause;
    return;
  }
  if (_taps.empty()) Plan();
  // Still empty when no screen is up, or after an event, which PlanVoyageMove taps directly with
  // its own wait.
  if (_taps.empty()) return;
  // A copy, because pop_front destroys the string it came from.
  const std::string path = _taps.front();
  _taps.pop_front();
  // Looked up only now: an earlier tap of the same plan may have opened the panel that holds this
  // node.
  if (engine::Node* n = screens->Find(path); n && n->activeInHierarchy()) {
    engine::EventSystem::Tap(n->rect().WorldRect().center());
  } else {
    _taps.clear();  // the screen moved on: plan again from what is shown
  }
  _wait = pause;
}

void AutoPlayer::Plan() {
  GameController& c = *controller;
  switch (ScreenShown(c)) {
    case 0:
      if (Shown("Home/Story")) {
        _taps.push_back("Home/Story");
      } else if (c.voyage.游戏体力 <= 0) {
        _taps = {"Home/Bg/Energy/AddEnergy", "Home/EnergyAd/Card/Confirm"};
      } else {
        if (Shown("Home/Bg/Buttons/Start"))
          _taps.push_back("Home/Bg/Buttons/Start");
        else
          _taps = {"Home/Bg/Buttons/NewVoyage", "Home/NewVoyageQuestion/Card/Confirm"};
      }
      break;
    case 1:
      // Choices 0 and 2 queue Trait0, Trait2 and then Confirm, which must come last because it
      // ends the selection.
      for (int i : policy->ChooseTraits(c.voyage, DataPool::Instance())) _taps.push_back("Talent/Bg/Trait" + std::to_string(i));
      _taps.push_back("Talent/Bg/Confirm");
      break;
    case 2: PlanVoyageMove(); break;
    case 3:
      // Read the end for a moment, page through the story, then sail again.
      _wait = 4 * pause;
      _taps.push_back(Shown("End/SuccessStory")   ? "End/SuccessStory"
                      : Shown("End/OvertimeStory") ? "End/OvertimeStory"
                                                   : "End/Bg/Again");
      break;
    default: break;
  }
}

void AutoPlayer::PlanVoyageMove() {
  GameController& c = *controller;
  if (事件界面* event = c.eventPanel; event && event->node()->activeInHierarchy()) {
    if (event->answered()) {
      engine::EventSystem::Tap({540, 200});  // the panel closes on a tap anywhere
    } else {
      engine::Node* option = policy->ChooseOption(c.voyage, event->当前事件) ? event->选项一->node() : event->选项二->node();
      engine::EventSystem::Tap(option->rect().WorldRect().center());
    }
    _wait = pause;
    return;
  }
  if (Debuff提示界面* prompt = c.debuffPanel; prompt && prompt->node()->activeInHierarchy()) {
    _taps.push_back("Voyage/Bg/DebuffPrompt/Dismiss");
    // Set after this frame's check in Update, so the Dismiss just queued still goes out; later
    // frames hold back until the panel is inactive.
    _closing = prompt->node();
    return;
  }
  using Kind = rules::VoyagePolicy::Action::Kind;
  const rules::VoyagePolicy::Action action = policy->NextAction(c.voyage, DataPool::Instance());
  switch (action.kind) {
    case Kind::Draw: _taps.push_back("Voyage/Bg/Draw"); break;
    case Kind::NextDay: _taps.push_back("Voyage/Bg/NextDay"); break;
    case Kind::OpenBox: _taps = {"Voyage/Bg/Chest", "Voyage/ChestAd/Card/Confirm"}; break;
    case Kind::UseCard:
      // Card 2 gives Panel/Card2. The order follows the panels: open the hold, open the card's
      // detail, use it, then close both.
      _taps = {"Voyage/Bg/CargoButton", "Voyage/Bg/Cargo/Panel/Card" + std::to_string(action.card),
               "Voyage/Bg/Cargo/Detail/Panel/Use", "Voyage/Bg/Cargo/Detail/Panel/Close", "Voyage/Bg/Cargo/Panel/Back"};
      break;
  }
}
