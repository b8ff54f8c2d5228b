// The window backend without a display: a clear error, or SDL's dummy video driver standing in
// for a display so the event mapping and the frame loop can run anywhere.
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/backend/sdl/audio_device.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "support/ScopedEnv.h"

using SdlBackendTest = test_support::CleanStateTest;
using Env = test_support::ScopedEnv;

using namespace engine;

namespace {

TEST_F(SdlBackendTest, WithoutADisplayItSaysSo) {
  Env a("DISPLAY", nullptr), b("WAYLAND_DISPLAY", nullptr), c("SDL_VIDEODRIVER", nullptr);
  EXPECT_THROW(SdlBackend backend, NoDisplayError);
}

TEST_F(SdlBackendTest, RunsFramesMapsMouseAndKeysAndQuitsOnClose) {
  Env video("SDL_VIDEODRIVER", "dummy");
  Runtime rt;
  std::optional<SdlBackend> backend;
  LogCapture log;
  try {
    backend.emplace();
  } catch (const NoDisplayError& e) {
    GTEST_SKIP() << "SDL has no dummy video driver here: " << e.what();
  }
  // Whatever the machine has, it starts; without a sound card it says so once.
  int audioLines = 0;
  for (auto& line : log.lines()) audioLines += line.rfind("Audio:", 0) == 0;
  EXPECT_LE(audioLines, 1);

  backend->Attach(rt);
  Node* n = rt.scenes().ActiveScene().CreateRoot("button");
  n->rect().Place({0, 0}, {0, 0}, {200, 200});  // bottom-left corner of the canvas
  n->AddComponent<Image>();
  int clicks = 0;
  n->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  std::vector<Key> keys;
  Keyboard::onKeyDown().Add([&](Key k) { keys.push_back(k); });

  // The 540 × 960 window shows the canvas at half size: window (50, 910) is canvas (100, 100).
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 50;
    e.button.y = 910;
    SDL_PushEvent(&e);
  }
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_n;
  SDL_PushEvent(&key);
  backend->Run(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys, std::vector<Key>{Key::N});

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  backend->Run();  // returns once the window is closed
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace

namespace {

// SDL's audio thread wakes for every buffer even while paused: silence closes the device.
TEST_F(SdlBackendTest, TheSoundDeviceSleepsThroughSilenceAndWakesForTheNextSound) {
  Env audio("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  AudioDevice device;
  ASSERT_TRUE(device.isOpen());
  device.KeepAwake(true, 10);
  device.KeepAwake(false, 10 + AudioDevice::kSleepAfterSeconds / 2);
  EXPECT_TRUE(device.isOpen()) << "a short pause between sounds keeps it";
  device.KeepAwake(false, 10 + AudioDevice::kSleepAfterSeconds);
  EXPECT_FALSE(device.isOpen()) << "closed: its thread is gone";
  device.KeepAwake(true, 20);
  EXPECT_TRUE(device.isOpen()) << "the next sound opens it again";
  EXPECT_EQ(device.driver(), "dummy");
}

}  // namespace
