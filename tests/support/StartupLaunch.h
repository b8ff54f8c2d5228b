// Launches the game the way main() does, through the start-up scene, on a runtime the caller owns:
// the registered scenes, the start-up scene and the host's launch report. Meant for a clean process
// state (a CleanStateTest fixture, or engine::Globals::ResetAll() first).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/host.h"
#include "engine/platform/services.h"
#include "scenes/SceneRegistry.h"
#include "startup/StartInitSequence.h"

namespace test_support {

struct LaunchOptions {
  std::string streamingDir = STREAMING_DIR;  // where data.assetbundle is
  std::string languageTag = "zh-CN";
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  // Registers more scenes, or replaces real ones, after RegisterScenes (e.g. a tiny "Gaming").
  std::function<void(engine::SceneManager&)> extraScenes;
};

// The driver of the start-up scene just opened; its queue runs from the next frame on.
inline StartInitSequence* LaunchThroughStartup(engine::Runtime& rt, const LaunchOptions& options = {}) {
  engine::Network::Set(options.network);
  engine::Paths::SetStreamingAssetsPath(options.streamingDir);
  engine::Host::Install(std::make_unique<engine::DesktopHost>(options.languageTag));
  const std::string first = RegisterScenes(rt.scenes());
  if (options.extraScenes) options.extraScenes(rt.scenes());
  rt.scenes().LoadSceneNow(first);
  engine::Host::Launch();
  return rt.scenes().FindObjectOfType<StartInitSequence>();
}

}  // namespace test_support
