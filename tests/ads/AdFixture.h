// What the ad tests share: one runtime per test, a fresh local ad SDK with the test's settings,
// and a screen that records its reward callbacks in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdInterfaces.h"
#include "ads/CSJSdkManager.h"
#include "ads/LocalCsjSdk.h"
#include "support/RuntimeTest.h"

struct RecordingScreen : IGetRewardCallback {
  std::vector<std::string> calls;
  void OnGetReward() override { calls.push_back("reward"); }
  void OnRewardAdClose() override { calls.push_back("close"); }
};

class AdTest : public test_support::RuntimeTest {
 protected:
  AdTest() { UseAdNetwork({}); }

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

  LocalCsjSdk* network = nullptr;
  RecordingScreen screen;
};

using Calls = std::vector<std::string>;
