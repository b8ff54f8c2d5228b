// What the ad tests share: one runtime per test, a fresh local ad SDK with the test's settings,
// quiet logs, and a screen that records its reward callbacks in order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdInterfaces.h"
#include "ads/CSJSdkManager.h"
#include "ads/LocalCsjSdk.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/host.h"
#include "engine/widgets/ui_system.h"

struct RecordingScreen : IGetRewardCallback {
  std::vector<std::string> calls;
  void OnGetReward() override { calls.push_back("reward"); }
  void OnRewardAdClose() override { calls.push_back("close"); }
};

class AdTest : public ::testing::Test {
 protected:
  AdTest() {
    engine::DebugLog::SetEcho(false);
    engine::UiSystem::Install(rt);
    engine::Host::Install(nullptr);
    UseAdNetwork({});
  }
  ~AdTest() override {
    csj::Install(nullptr);
    engine::DebugLog::SetEcho(true);
  }

  LocalCsjSdk& UseAdNetwork(LocalCsjSettings settings) {
    auto sdk = std::make_unique<LocalCsjSdk>(std::move(settings));
    network = sdk.get();
    csj::Install(std::move(sdk));
    return *network;
  }
  // The manager, started (its start hook runs on the first frame).
  CSJSdkManager* Manager() {
    CSJSdkManager* m = CSJSdkManager::I();
    Frames(1);
    return m;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(1.0 / 60.0);
  }
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (const auto& l : log.lines()) n += l == line;
    return n;
  }

  engine::Runtime rt;
  engine::LogCapture log;
  LocalCsjSdk* network = nullptr;
  RecordingScreen screen;
};

using Calls = std::vector<std::string>;
