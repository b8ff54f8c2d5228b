// Launches the game the way main() does, through the start-up scene, on a runtime the test owns:
// a fresh process state first (tables empty, flags down, the desktop host, no quit pending), then
// the registered scenes, the start-up scene and the host's launch report.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/host.h"
#include "engine/platform/services.h"
#include "progression/data/DataPool.h"
#include "scenes/SceneRegistry.h"
#include "startup/StartInitSequence.h"
#include "storage/ProgressHooks.h"
#include "ui/tools/GameState.h"

namespace test_support {

struct LaunchOptions {
  std::string streamingDir = STREAMING_DIR;  // where data.assetbundle is
  std::string languageTag = "zh-CN";
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  // Registers stand-ins after the real scenes (e.g. a tiny "Gaming").
  std::function<void(engine::SceneManager&)> extraScenes;
};

inline void FreshProcess(const LaunchOptions& options) {
  DataPool::Instance() = DataPool{};
  ProgressHooks::Reset();
  GameState::LanguageType = LanguageType::None;
  GameState::PlayLogoEnd = GameState::IsShowAd = GameState::HotUpdateSuccess = false;
  GameState::GameSetting = GameState::IsGaming = GameState::IsConnectNet = false;
  engine::Application::ResetQuit();
  engine::Network::Set(options.network);
  engine::Paths::SetStreamingAssetsPath(options.streamingDir);
  engine::Host::Install(std::make_unique<engine::DesktopHost>(options.languageTag));
  engine::Host::ClearCallLog();
}

// The driver of the start-up scene just opened; its queue runs from the next frame on.
inline StartInitSequence* LaunchThroughStartup(engine::Runtime& rt, const LaunchOptions& options = {}) {
  FreshProcess(options);
  const std::string first = RegisterScenes(rt.scenes());
  if (options.extraScenes) options.extraScenes(rt.scenes());
  rt.scenes().LoadSceneNow(first);
  engine::Host::Launch();
  return rt.scenes().FindObjectOfType<StartInitSequence>();
}

}  // namespace test_support
