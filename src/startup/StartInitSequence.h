// StartInitSequence: the start-up driver. It builds the default step queue when created and, when
// first activated, runs the steps one after another until the queue is empty; the game scene then
// shows its home screen. It is also where the host's three entry points arrive, by name:
// GetLanguageType, CheckSelfReadPermissionEnd and CheckSelfLocalPermissionEnd.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "startup/InitializeQueue.h"
#include "ui/singletons/MonoSingle.h"
#include "ui/tools/GameState.h"

class InfoAgree;
class InitLoadPage;
class LogoShow;
class NetPrompt;
class TaptapAntiPrompt;
class TaptapLogin;

class StartInitSequence : public MonoSingle<StartInitSequence> {
 public:
  // What the process exits with when the data cannot be loaded.
  static constexpr int kDataLoadFailedExitCode = 6;
  static constexpr const char* kSceneLoadPrompt = "加载场景中...";
  static constexpr const char* kAntiCheckPrompt = "防沉迷检测中...";

  // Scene references.
  InitLoadPage* hotInitLoadPage = nullptr;
  TaptapLogin* taptapLoginUi = nullptr;
  TaptapAntiPrompt* _taptapAntiPrompt = nullptr;
  NetPrompt* _netPrompt = nullptr;
  InfoAgree* _infoAgree = nullptr;
  LogoShow* _logoShow = nullptr;

  // How long the logo chain held the start-up, on the wall clock (the browser benchmark leaves it out).
  std::chrono::steady_clock::duration logoWait{};

  bool CheckReadPermission = false;
  bool CheckLocalPermission = false;

  // The page references are public fields; a read-only property named after its page type would
  // hide the type inside this class, so only the logo has one.
  LogoShow* FirstShowLogo() const { return _logoShow; }
  const InitializeQueue* queue() const { return _initializeQueue.get(); }
  // True once the last step has completed.
  bool finished() const { return _finished; }
  // True from the frame the loading page starts fading out over the game scene: taps go through
  // it to the home screen from then on (the game scene's keys have reached it since it loaded).
  bool handedOver() const { return _handedOver; }
  // When the last step completed, on the wall clock.
  std::chrono::steady_clock::time_point finishedAt() const { return _finishedAt; }

  // The prompt line of the loading page.
  void ShowInitStep(const std::string& step);
  // The loading page lets taps through to the game scene beneath for its fade-out: the player
  // need not wait for the fade to end.
  void HandOverToGame();
  // Host entry points.
  void GetLanguageType(const std::string& language);
  void CheckSelfReadPermissionEnd() { CheckReadPermission = true; }
  void CheckSelfLocalPermissionEnd() { CheckLocalPermission = true; }

  // The interface language for a device language tag (ordinal, case-sensitive tests in this
  // order: "en", "ja", "zh"; anything else is English).
  static LanguageType LanguageOfTag(const std::string& language);

 protected:
  // Builds the queue and registers the host entry points.
  void Awake() override;
  // Starts the run.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();

  std::unique_ptr<DefaultInitialize> _initializeQueue;
  bool _finished = false;
  bool _handedOver = false;
  std::chrono::steady_clock::time_point _finishedAt{};
};
