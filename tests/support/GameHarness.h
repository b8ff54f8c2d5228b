// GameHarness: the real game scene launched headless on the virtual clock, driven the way a player
// drives it — find a widget by its path or its text, tap it (only if nothing covers it), let time
// pass until something holds. Saves live in memory or in a folder that survives a relaunch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "game/PlayOptions.h"

namespace engine {
class Backend;
class OffscreenBackend;
class Text;
}  // namespace engine
class GameController;
class StartInitSequence;
namespace rules {
class VoyagePolicy;
}

namespace test_support {

struct HarnessOptions {
  std::string dataDir;  // the saves' folder; empty: an in-memory store, gone at Relaunch
  std::uint64_t seed = 1;
  engine::DateTime now{2026, 12, 24, 12, 0, 0};
  float presentationSpeed = 20;  // fades, cards, transitions and tips run this much faster
  bool offscreen = false;        // draw every frame, so Screenshot works
  bool window = false;           // the desktop window with sound (needs a display): for benchmarks
  std::string assetsDir;         // where data.assetbundle is; empty: the build's
  // Launch as the game does, through the start-up scene and its pages (the test plays through
  // them, or waits for StartupFinished); false: the game scene opens directly with its data.
  bool throughStartup = false;
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string languageTag = "zh-CN";  // what the desktop host reports at launch
  game::PlayOptions play;             // the command line's voyage seed and autoplay policy
  // Settle answers a first-voyage hint on show (false leaves it up for the test): with a tap on it,
  // or with answerHint when a test reads the hints and answers them its own way.
  bool tapHintsAway = true;
  std::function<void()> answerHint;
};

class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Quits (the store is committed and closed) and launches again with the same options.
  void Relaunch();

  engine::Runtime& runtime() { return *_runtime; }
  // The start-up driver (through-start-up launches only; nullptr otherwise).
  StartInitSequence* startup() const { return _startup; }
  // Ticks until the start-up queue has run out, i.e. the home screen is up.
  bool StartupFinished(double maxSeconds = 30);
  GameController& controller() const;
  const HarnessOptions& options() const { return _options; }

  // "Root/child/..." from a root of the loaded scenes; nullptr when missing.
  engine::Node* Find(const std::string& path) const;
  // The shown node whose text reads exactly `text`; nullptr when none.
  engine::Node* FindText(const std::string& text) const;
  // Whether the node at `path` exists and is shown.
  bool Shown(const std::string& path) const;
  template <class T>
  T* FindObject() const {
    return _runtime->scenes().FindObjectOfType<T>();
  }

  // Taps the middle of the node and runs that frame. False (and no tap) when the node is not
  // shown or something else would take the tap there.
  bool Click(engine::Node* node);
  bool Click(const std::string& path) { return Click(Find(path)); }
  bool ClickText(const std::string& text) { return Click(FindText(text)); }
  // What a tap at the node's middle would reach, or nullptr.
  engine::Node* TopAt(engine::Node* node) const;

  // Ticks frames until pred() holds, for at most `maxSeconds` of game time.
  bool TickUntil(const std::function<bool()>& pred, double maxSeconds = 30);
  void Advance(double seconds);
  // The first-voyage hint over the voyage screen.
  static constexpr const char* kFirstHint = "Screens/Voyage/FirstHint";
  // Ticks until no screen switch, day transition or card display is running, tapping away a
  // first-voyage hint that shows meanwhile (HarnessOptions::tapHintsAway).
  bool Settle(double maxSeconds = 30);

  // From the home screen (its start button) or the end screen (past its stories, its start over)
  // to the voyage screen: the opening story when it shows, the traits the policy picks, the confirm.
  bool StartVoyage(rules::VoyagePolicy& policy);
  // After StartVoyage: the opening event answered with its first choice and its result tapped away.
  void AnswerOpeningEvent();
  // Wins the voyage on show; true once the end screen shows, which is then past its stories.
  bool WinVoyage();
  // Taps through the end screen's stories as a player reads them.
  void TapThroughEndStories();
  // Plays a new voyage from the home or end screen, or on from the voyage screen, to the end screen
  // by tapping what a player would, as `policy` chooses. False when it got stuck (nothing to tap)
  // or sailed more than `maxDays` days.
  bool PlayVoyage(rules::VoyagePolicy& policy, int maxDays = 400);
  // Why the last PlayVoyage got stuck.
  std::string stuck;
  // What took the last tap that Click refused.
  std::string lastCovered;
  // Top-level screen on show: 0 home, 1 talent selection, 2 voyage, 3 end; -1 none.
  int ScreenShown() const;

  // Writes the last frame to <build>/screenshots/<name>.png (offscreen harness only).
  void Screenshot(const std::string& name);
  engine::OffscreenBackend* offscreen() const { return _offscreen; }
  engine::Backend& backend() const { return *_backend; }

 private:
  bool Stuck(std::string why);
  void Launch();
  void Quit();

  HarnessOptions _options;
  std::unique_ptr<engine::Runtime> _runtime;
  std::unique_ptr<engine::Backend> _backend;
  engine::OffscreenBackend* _offscreen = nullptr;
  StartInitSequence* _startup = nullptr;
};

}  // namespace test_support
