// What the channel tests share: one runtime per test, a fresh local store SDK with the test's
// settings, and the tips the pages show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channel/LocalTapSdk.h"
#include "channel/SDKChannel.h"
#include "support/RuntimeTest.h"
#include "ui/tips/TipQueue.h"

class ChannelTest : public test_support::RuntimeTest {
 protected:
  ChannelTest() {
    _tipHandler = TipQueue::ShowTipAction.Add([this](const std::string& tip) { tips.push_back(tip); });
    UseStore({});
  }
  // The handler goes before `tips` does (the runtime, which may still show tips, outlives it).
  ~ChannelTest() override { TipQueue::ShowTipAction.Remove(_tipHandler); }

  // A fresh local store SDK answering as `settings` says.
  LocalTapSdk& UseStore(LocalTapSdkSettings settings) {
    auto sdk = std::make_unique<LocalTapSdk>(std::move(settings));
    store = sdk.get();
    tapsdk::Install(std::move(sdk));
    return *store;
  }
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
