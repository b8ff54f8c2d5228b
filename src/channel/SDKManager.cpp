/*
 * Relays between the game and one TapTapSdk channel: requests go down through _channel, and
 * results come back through the Pass, NotPass and Login methods to the registered receivers. The
 * receivers are plain pointers that the facade does not own, so their destructors clear them here.
 * InitSdk has to run before a check can start.
 */
#include "channel/SDKManager.h"

#include <algorithm>

#include "engine/platform/debug_log.h"
#include "ui/tools/Log.h"

using engine::DebugLog;

// Clears the slot only if it still holds this object: when B has registered after A, destroying A
// leaves B in place.
IFangChenMiCallBack::~IFangChenMiCallBack() {
  if (SDKManager::HasInstance() && SDKManager::I()->_fangChenMiCallBack == this)
    SDKManager::I()->_fangChenMiCallBack = nullptr;
}

ILoginStateCallBack::~ILoginStateCallBack() {
  if (SDKManager::HasInstance() && SDKManager::I()->_loginStateCallBack == this)
    SDKManager::I()->_loginStateCallBack = nullptr;
}

void SDKManager::InitSdk() { StartRoutine(InitSdkRoutine()); }

engine::Routine SDKManager::InitSdkRoutine() {
  // The channel must be owned by a shared_ptr, because it calls shared_from_this. The local copy
  // also keeps it alive during the wait if another InitSdk replaces _channel.
  auto channel = std::make_shared<TapTapSdk>();
  _channel = channel;
  channel->OnInit();
  co_await channel->OnGetLoginState();
  InitingSdkSuccess = true;
}

void SDKManager::CheckFangChenMi() {
  DebugLog::Info(std::string(SDKChannelTypeName(ChannelConst::SdkChannelType)) + " start check anti");
  if (!_channel) {
    // Nothing to check with before InitSdk: say so instead of failing later.
    DebugLog::Error("anti-addiction check asked for before the store SDK was started");
    return;
  }
  _channel->OnFangChenMiCheck();
}

// Without a receiver the result is dropped; one that registers later is not told.
void SDKManager::PassFangChenMi() {
  DebugLog::Info("fcm is pass, start game");
  if (_fangChenMiCallBack) _fangChenMiCallBack->OnFangChenMiPass();
}

void SDKManager::NotPassFangChenMi() {
  if (_fangChenMiCallBack) _fangChenMiCallBack->OnFangChenMiNotPass();
}

void SDKManager::LoginSuccess() {
  DebugLog::Info("channel login success");
  if (_loginStateCallBack) _loginStateCallBack->OnLogin();
}

void SDKManager::HadLogged() {
  DebugLog::Info("channel had logged");
  if (_loginStateCallBack) _loginStateCallBack->OnLogged();
}

// Searches for this build's channel first, then for the key inside it; the first match wins in
// both. A missing table, channel or key ends in the same log error and an empty result.
std::optional<std::string> SDKManager::GetSdkAdId(const std::string& adid) const {
  if (_adidConfig) {
    const auto& channels = _adidConfig->ChannelAdIds;
    auto channel = std::find_if(channels.begin(), channels.end(),
                                [](const ChannelAdData& c) { return c.ChannelType == ChannelConst::SdkChannelType; });
    if (channel != channels.end()) {
      auto id = std::find_if(channel->AdIds.begin(), channel->AdIds.end(), [&](const AdId& a) { return a.ID == adid; });
      if (id != channel->AdIds.end()) return id->ADID;
    }
  }
  Log::Error("not adid");
  return std::nullopt;
}
