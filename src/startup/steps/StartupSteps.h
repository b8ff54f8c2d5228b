// The start-up's step objects: one small class per check or loader. A queue step constructs one
// when the queue reaches it, runs its one routine and drops it when that routine completes.
#pragma once

#include "channel/SDKChannel.h"
#include "engine/core/globals.h"
#include "engine/routine/routine.h"

class InfoAgree;
class InitLoadPage;
class NetPrompt;
class SceneLoad;
class StartInitSequence;
class TaptapAntiPrompt;
class TaptapLogin;

// The user-terms agreement: shown until accepted once; the acceptance is kept under "AgreeProtocol".
class StepPromptUserAgree {
 public:
  static constexpr const char* kAgreeKey = "AgreeProtocol";

  explicit StepPromptUserAgree(InfoAgree* infoAgree) : _agree(infoAgree) {}
  engine::Routine PromptUser();

 private:
  InfoAgree* _agree;
  const char* _agreeLocalKey = kAgreeKey;
};

// The two permission requests of the host, one after the other; completes when both have finished
// (whatever their outcome).
class StepCheckAndroidPermission {
 public:
  static constexpr const char* kWriteRequest = "onCheckWriteRequest";
  static constexpr const char* kLocalRequest = "onCheckLocalRequest";

  explicit StepCheckAndroidPermission(StartInitSequence* startInitSequence) : _startInit(startInitSequence) {}
  engine::Routine StartCheck();

 private:
  StartInitSequence* _startInit;
};

// Shows the loading page, then waits behind the no-network prompt until the network is reachable.
class StepCheckNet {
 public:
  StepCheckNet(NetPrompt* netPrompt, InitLoadPage* initLoadPage) : _netPrompt(netPrompt), _initLoadPage(initLoadPage) {}
  engine::Routine StartCheckNet();

 private:
  NetPrompt* _netPrompt;
  InitLoadPage* _initLoadPage;
};

// The store sign-in: a stored sign-in goes straight on, otherwise the login page waits for one.
// Constructing it makes it the SDK facade's sign-in receiver (all four reactions do nothing).
class StepCheckTaptapLogin : public ILoginStateCallBack {
 public:
  explicit StepCheckTaptapLogin(TaptapLogin* taptapLogin);
  engine::Routine CheckTaptapIsLogin();

  void OnLogin() override {}
  void OnLoginFail() override {}
  void OnLogout() override {}
  void OnLogged() override {}

 private:
  TaptapLogin* _taptapLogin;
};

// The anti-addiction check: waits until a check passes; each failed check shows the prompt, whose
// retry asks again. Constructing it makes it the SDK facade's anti-addiction receiver.
class StepCheckTaptapAnti : public IFangChenMiCallBack {
 public:
  explicit StepCheckTaptapAnti(TaptapAntiPrompt* taptapAnti);
  engine::Routine StartCheckAnti();

  void OnFangChenMiPass() override;
  void OnFangChenMiNotPass() override;

  static bool antiIsPass() { return _antiIsPass; }

 private:
  TaptapAntiPrompt* _taptapAnti;
  static inline bool _antiIsPass = false;
  static inline const bool _joinsReset = engine::Globals::OnReset([] { _antiIsPass = false; });
};

// Loads the game scene "Gaming" beside the start-up scene.
class LoadScene {
 public:
  LoadScene();
  engine::Routine StartLoadScene();

 private:
  SceneLoad* _sceneLoad;
};
