// What the channel tests share: one runtime per test with the widgets' input wired, a fresh local
// store SDK with the test's settings, a clean host bridge, quiet logs and reset process-wide flags.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel/LocalTapSdk.h"
#include "channel/SDKChannel.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/host.h"
#include "engine/platform/services.h"
#include "engine/widgets/ui_system.h"
#include "ui/tips/TipQueue.h"
#include "ui/tools/GameState.h"

class ChannelTest : public ::testing::Test {
 protected:
  ChannelTest() {
    engine::DebugLog::SetEcho(false);
    engine::UiSystem::Install(rt);
    engine::Host::Install(nullptr);
    engine::Host::ClearCallLog();
    engine::Application::ResetQuit();
    GameState::GameSetting = false;
    GameState::IsShowAd = false;
    _tipHandler = TipQueue::ShowTipAction.Add([this](const std::string& tip) { tips.push_back(tip); });
    UseStore({});
  }
  ~ChannelTest() override {
    TipQueue::ShowTipAction.Remove(_tipHandler);
    tapsdk::Install(nullptr);
    engine::DebugLog::SetEcho(true);
  }

  // A fresh local store SDK answering as `settings` says.
  LocalTapSdk& UseStore(LocalTapSdkSettings settings) {
    auto sdk = std::make_unique<LocalTapSdk>(std::move(settings));
    store = sdk.get();
    tapsdk::Install(std::move(sdk));
    return *store;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(1.0 / 60.0);
  }

  engine::Runtime rt;
  engine::LogCapture log;
  LocalTapSdk* store = nullptr;
  std::vector<std::string> tips;

 private:
  int _tipHandler = 0;
};

// Records what the facade tells its two receivers, in order.
struct RecordingReceiver : IFangChenMiCallBack, ILoginStateCallBack {
  std::vector<std::string> calls;
  void OnFangChenMiPass() override { calls.push_back("pass"); }
  void OnFangChenMiNotPass() override { calls.push_back("not pass"); }
  void OnLogin() override { calls.push_back("login"); }
  void OnLoginFail() override { calls.push_back("login fail"); }
  void OnLogout() override { calls.push_back("logout"); }
  void OnLogged() override { calls.push_back("logged"); }
};
