/*
 * Runs the whole game inside a test and plays it through its screens. Launch sets up the
 * process-wide state, a runtime, a backend and a first scene, and Quit takes them down again, so
 * Relaunch acts like closing and reopening the game. Taps go through Click, which refuses a
 * covered node, and waiting goes through TickUntil, which steps frames up to a limit. StartVoyage
 * and PlayVoyage build on both and ask a policy for the decisions. When they fail they return
 * false and leave the reason in stuck.
 */
#include "GameHarness.h"

#include <stdexcept>

#include "engine/backend/headless_backend.h"
#include "engine/core/globals.h"
#include "engine/backend/sdl/backends.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/首航提示界面.h"
#include "game/rules/RulesDetail.h"
#include "game/rules/policy/VoyagePolicy.h"
#include "game/事件界面.h"
#include "game/故事界面.h"
#include "game/显示抽卡.h"
#include "game/游戏界面.h"
#include "progression/data/DataPool.h"
#include "scenes/GameLaunch.h"
#include "scenes/GamingScene.h"
#include "scenes/SceneRegistry.h"
#include "engine/platform/host.h"
#include "startup/StartInitSequence.h"

namespace test_support {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

GameHarness::GameHarness(HarnessOptions options) : _options(std::move(options)) {
  if (_options.assetsDir.empty()) _options.assetsDir = VOYAGE_STREAMING_DIR;
  Launch();
}

// An exception leaving a destructor would end the process, so a store failure during Quit is
// caught here.
GameHarness::~GameHarness() {
  try {
    Quit();
  } catch (const engine::PrefsError&) {
    // The last commit failed (a full disk): the next launch's reset tries it once more and, with
    // the disk still full, drops the changes as a game quitting on a full disk loses them.
  }
}

void GameHarness::Launch() {
  // The reset comes first because it would wipe the store, clock, seed and paths set below. Those
  // in turn are set before the runtime exists, so that the first scene already starts with them.
  engine::Globals::ResetAll();  // as a fresh process starts
  engine::DebugLog::SetEcho(false);  // the ad stand-ins and page registry talk a lot
  if (_options.dataDir.empty())
    engine::Prefs::UseMemory();
  else
    engine::Prefs::Open(_options.dataDir + "/prefs.db");
  engine::Clock::Set(_options.now);
  engine::Random::Seed(_options.seed);
  engine::Paths::SetStreamingAssetsPath(_options.assetsDir);

  _runtime = std::make_unique<engine::Runtime>();
  if (_options.window) {
    _backend = engine::MakeBackend(engine::BackendKind::Window);
  } else if (_options.offscreen) {
    auto off = std::make_unique<engine::OffscreenBackend>(540, 960);
    // The backend is owned by _backend. This plain pointer only gives Screenshot the offscreen
    // type, and Quit clears it along with the owner.
    _offscreen = off.get();
    _backend = std::move(off);
  } else {
    _backend = std::make_unique<engine::HeadlessBackend>();
  }
  _backend->Attach(*_runtime);
  const std::string startupScene = RegisterScenes(_runtime->scenes(), _options.play);
  engine::Time::presentationSpeed = _options.presentationSpeed;
  // This path returns with the start-up only begun, and the caller waits with StartupFinished. The
  // other path opens the game scene directly and loads the data itself, throwing if that fails.
  if (_options.throughStartup) {
    engine::Network::Set(_options.network);
    engine::Host::Install(std::make_unique<engine::DesktopHost>(_options.languageTag));
    _runtime->scenes().LoadSceneNow(startupScene);
    engine::Host::Launch();
    _startup = _runtime->scenes().FindObjectOfType<StartInitSequence>();
    return;
  }
  _runtime->scenes().LoadSceneNow(kGamingScene);
  if (const std::string problem = LoadGameData(*_runtime); !problem.empty())
    throw std::runtime_error("the game data did not load: " + problem);
  _runtime->Advance(0.1);
}

bool GameHarness::StartupFinished(double maxSeconds) {
  if (!_startup) throw std::logic_error("this harness opened the game scene directly");
  StartInitSequence* driver = _startup;
  return TickUntil([driver] { return driver->finished(); }, maxSeconds);
}

// The order matters: the last tick needs the runtime and the open store, and the backend goes
// before the runtime it is attached to. A second call finds no runtime and does nothing, so the
// destructor may follow an explicit Quit.
void GameHarness::Quit() {
  if (!_runtime) return;
  _runtime->Tick(kFrame);  // the last frame commits the store
  _backend.reset();
  _offscreen = nullptr;
  _startup = nullptr;
  _runtime.reset();
  engine::Prefs::Close();
  engine::Globals::ResetAll();
}

// With a dataDir the same prefs.db is opened again, so saved progress can be checked. Nodes and
// controllers obtained before the call belong to the old runtime and must be looked up again.
void GameHarness::Relaunch() {
  Quit();
  Launch();
}

GameController& GameHarness::controller() const {
  GameController* c = _runtime ? _runtime->scenes().FindObjectOfType<GameController>() : nullptr;
  if (!c) throw std::logic_error("no voyage controller is loaded");
  return *c;
}

// The part before the first slash names a scene root and the rest is looked up below it:
// "Screens/Voyage/Bg/Draw" searches root "Screens" for "Voyage/Bg/Draw". If that fails in one
// scene, the next loaded scene is tried. The result is null when none has it.
engine::Node* GameHarness::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (auto& scene : _runtime->scenes().loaded())
    if (engine::Node* r = scene->FindRoot(root)) {
      if (slash == std::string::npos) return r;
      if (engine::Node* n = r->Find(path.substr(slash + 1))) return n;
    }
  return nullptr;
}

engine::Node* GameHarness::FindText(const std::string& text) const {
  for (auto& scene : _runtime->scenes().loaded())
    for (auto& root : scene->roots()) {
      std::vector<engine::Text*> texts;
      root->GetComponentsInChildren(texts);
      for (engine::Text* t : texts)
        if (t->text == text) return t->node();
    }
  return nullptr;
}

bool GameHarness::Shown(const std::string& path) const {
  engine::Node* n = Find(path);
  return n && n->activeInHierarchy();
}

engine::Node* GameHarness::TopAt(engine::Node* node) const {
  return engine::EventSystem::RaycastTop(node->rect().WorldRect().center());
}

// Returns false for a missing, inactive or covered node. A hit on an ancestor of the node counts
// too, as when a label lies in the button that takes the tap. The frame after the tap lets the
// game react before the caller looks.
bool GameHarness::Click(engine::Node* node) {
  if (!node || !node->activeInHierarchy()) return false;
  engine::Node* top = TopAt(node);
  // The tap reaches the node when it lands on it or on something inside it.
  if (!top || (top != node && !top->IsChildOf(node) && !node->IsChildOf(top))) {
    // Kept for the message PlayVoyage writes when an action fails. The parent's name is put in
    // front because a bare node name may occur in several places.
    lastCovered = top ? top->name : "nothing";
    if (top && top->parent()) lastCovered = top->parent()->name + "/" + lastCovered;
    return false;
  }
  engine::EventSystem::Tap(node->rect().WorldRect().center());
  _runtime->Tick(kFrame);
  return true;
}

bool GameHarness::TickUntil(const std::function<bool()>& pred, double maxSeconds) {
  // The limit is cut to whole frames and one is added, so a short wait still gets a frame: 0.01 s
  // is 0.6 of a frame, cut to 0, plus 1.
  return _runtime->TickUntil(pred, static_cast<int>(maxSeconds / kFrame) + 1, kFrame);
}

void GameHarness::Advance(double seconds) { _runtime->Advance(seconds, kFrame); }

bool GameHarness::Settle(double maxSeconds) {
  // Looks the controller up on each check, since a scene change can replace it. While there is
  // none the game counts as unsettled, so Settle ends in false at the time limit instead of
  // throwing.
  const auto settled = [this] {
    GameController* c = _runtime->scenes().FindObjectOfType<GameController>();
    游戏界面* screen = c ? c->voyageScreen : nullptr;
    return c && !c->switching() && !c->voyage._isPromptCard && !(screen && screen->过渡中()) &&
           !(c->显示抽卡界面 && c->显示抽卡界面->showing()) && !(c->首航提示 && c->首航提示->due());
  };
  if (!TickUntil(settled, maxSeconds)) return false;
  // A first-voyage hint goes with a tap, as a player's would (unless the test answers it itself).
  for (int hints = 0; _options.tapHintsAway && hints < 8 && Shown(kFirstHint); ++hints) {
    if (_options.answerHint)
      _options.answerHint();
    else
      Click(kFirstHint);
    // Dismissing a hint can set off further transitions or another hint, so the wait is repeated
    // before the next look. At most eight hints are handled in one call.
    if (!TickUntil(settled, maxSeconds)) return false;
  }
  return true;
}

// Gives 0 for home, 1 for talents, 2 for the voyage, 3 for the end screen and -1 when none is
// active. With home and talents both active the answer is 1.
int GameHarness::ScreenShown() const {
  const GameController& c = controller();
  // The talent screen opens over home, so the later screens are asked first.
  for (int i = 3; i >= 0; --i)
    if (c.界面[i] && c.界面[i]->activeSelf()) return i;
  return -1;
}

// Returns false so that a caller can record the reason and give up in one statement.
bool GameHarness::Stuck(std::string why) {
  stuck = std::move(why);
  return false;
}

// Can begin at the end screen, at home or with the talent selection already open, and ends with
// the voyage screen showing. The policy only picks the traits.
bool GameHarness::StartVoyage(rules::VoyagePolicy& policy) {
  GameController& c = controller();
  const DataPool& data = DataPool::Instance();
  if (ScreenShown() == 3) {
    // A voyage that ended (also one that was already lost when it was continued): past the end
    // screen's stories to its start over, which goes home and on to the talent selection.
    TapThroughEndStories();
    if (!Click("Screens/End/Bg/Again") || !Settle()) return Stuck("the end screen's start over could not be tapped");
  } else if (ScreenShown() == 0) {
    const bool started = Shown("Screens/Home/Bg/Buttons/Start")
                             ? Click("Screens/Home/Bg/Buttons/Start")
                             : Click("Screens/Home/Bg/Buttons/NewVoyage") && Settle() &&
                                   Click("Screens/Home/NewVoyageQuestion/Card/Confirm");  // over a saved voyage
    if (!started) return Stuck("the start button could not be tapped");
  }
  // The opening story of the first play: tap through it.
  for (int taps = 0; Shown("Screens/Home/Story") && taps < 200; ++taps) {
    Click("Screens/Home/Story");
    Advance(0.05);
  }
  if (!TickUntil([this] { return ScreenShown() == 1; }, 5)) return Stuck("no talent selection");
  for (int i : policy.ChooseTraits(c.voyage, data))
    if (!Click("Screens/Talent/Bg/Trait" + std::to_string(i))) return Stuck("a trait could not be tapped");
  if (!Click("Screens/Talent/Bg/Confirm") || !TickUntil([this] { return ScreenShown() == 2; }, 5))
    return Stuck("the voyage did not start");
  return true;
}

// Takes the first option, then taps a bare screen point to close the answered event, as PlayVoyage
// does. The results are not checked here, so a caller that depends on the event has to check for
// itself.
void GameHarness::AnswerOpeningEvent() {
  Settle();
  Click("Screens/Voyage/Bg/Event/Panel/Option1");
  Advance(0.5);
  engine::EventSystem::Tap({540, 200});
  Advance(0.5);
}

bool GameHarness::WinVoyage() {
  GameController& c = controller();
  // Sets the distance straight to the goal and runs the game's own end check, so the end screen
  // comes up without any days being played.
  c.voyage.里程 = rules::detail::kVoyageLength;
  c.判断游戏结束();
  if (!TickUntil([this] { return ScreenShown() == 3; })) return false;
  Advance(3);
  TapThroughEndStories();
  Settle();
  return true;
}

void GameHarness::TapThroughEndStories() {
  for (const char* story : {"Screens/End/SuccessStory", "Screens/End/OvertimeStory"})
    for (int taps = 0; Shown(story) && taps < 200; ++taps) {
      Click(story);
      Advance(0.05);
    }
}

// Plays until the end screen shows, whether the voyage was won or lost, and starts one first if
// none is open. Each round settles the game and then does one thing: answer or close an event,
// dismiss a prompt, or carry out the policy's next action.
bool GameHarness::PlayVoyage(rules::VoyagePolicy& policy, int maxDays) {
  GameController& c = controller();
  const DataPool& data = DataPool::Instance();
  if (!Settle()) return Stuck("the game never settled");
  if (ScreenShown() != 2 && !StartVoyage(policy)) return false;
  const int firstDay = c.voyage.游戏天数;  // a continued voyage counts from the day it continues
  // The day limit cannot stop a policy whose actions succeed without the day moving on, so steps
  // are limited as well: 10 days allow 400 rounds.
  for (int steps = 0; steps < maxDays * 40; ++steps) {
    if (!Settle()) return Stuck("the voyage screen never settled");
    if (ScreenShown() == 3) return true;
    if (c.voyage.游戏天数 - firstDay > maxDays) return Stuck("the voyage ran past its days");
    // Events and debuff prompts are dealt with before the policy is asked, because their panels
    // take the taps meant for the voyage buttons. After each one the loop starts over and settles
    // again.
    事件界面* event = 事件界面::instance;
    if (event && event->node()->activeInHierarchy()) {
      if (!event->answered()) {
        if (!Click(policy.ChooseOption(c.voyage, event->当前事件) ? event->选项一->node() : event->选项二->node())) return Stuck("an event option could not be tapped");
      } else {
        // An answered event stays open until it is tapped away, so it is met again in a later
        // round and closed here.
        Advance(0.4);
        engine::EventSystem::Tap({540, 200});
        Advance(0.1);
      }
      continue;
    }
    Debuff提示界面* prompt = Debuff提示界面::instance;
    if (prompt && prompt->node()->activeInHierarchy()) {
      if (!Click("Screens/Voyage/Bg/DebuffPrompt/Dismiss")) return Stuck("the debuff prompt could not be dismissed");
      TickUntil([prompt] { return !prompt->node()->activeInHierarchy(); }, 5);
      continue;
    }
    const rules::VoyagePolicy::Action action = policy.NextAction(c.voyage, data);
    // Stays false unless every tap of the action succeeded, which ends the run below.
    bool done = false;
    switch (action.kind) {
      case rules::VoyagePolicy::Action::Kind::Draw: done = Click("Screens/Voyage/Bg/Draw"); break;
      case rules::VoyagePolicy::Action::Kind::NextDay: done = Click("Screens/Voyage/Bg/NextDay"); break;
      case rules::VoyagePolicy::Action::Kind::OpenBox:
        done = Click("Screens/Voyage/Bg/Chest") && Click("Screens/Voyage/ChestAd/Card/Confirm");
        break;
      case rules::VoyagePolicy::Action::Kind::UseCard: {
        const std::string card = "Screens/Voyage/Bg/Cargo/Panel/Card" + std::to_string(action.card);
        // Settled before each tap: the first use's hint comes over the hold and goes with a tap.
        const auto tap = [this](const std::string& path) { return Settle() && Click(path); };
        // The chain stops at the first step that fails. It closes the detail and the hold again,
        // so that the next round finds the voyage buttons uncovered.
        done = tap("Screens/Voyage/Bg/CargoButton") && tap(card) && tap("Screens/Voyage/Bg/Cargo/Detail/Panel/Use") &&
               tap("Screens/Voyage/Bg/Cargo/Detail/Panel/Close") && tap("Screens/Voyage/Bg/Cargo/Panel/Back") && Settle();
        break;
      }
    }
    if (!done) return Stuck("action " + std::to_string(static_cast<int>(action.kind)) + " could not be tapped on day " + std::to_string(c.voyage.游戏天数) + ": under " + lastCovered);
  }
  return Stuck("too many steps");
}

void GameHarness::Screenshot(const std::string& name) {
  if (!_offscreen) throw std::logic_error("screenshots need an offscreen harness");
  // Draws the current state first, so the picture does not depend on when a frame was last
  // rendered.
  _offscreen->Render();
  _offscreen->SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png");
}

}  // namespace test_support
