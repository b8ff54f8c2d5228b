// Launch to the interactive home screen, offscreen, beside a minimal SDL program that opens the same
// font and draws one line of Chinese text. The game: fonts, scenes, the whole start-up queue (a
// second launch, so no agreement page; the logo chain's waits skipped here only), the tables
// loaded, the progression restored, the home screen drawn once. Frames between run on the virtual
// clock without drawing, so fades and waits cost their work, not their seconds.
// Goal: BM_GameLaunchToHomeScreen ≤ BM_MinimalSdlFontProgram + 50 ms.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "../tests/support/StartupLaunch.h"
#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/globals.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "scenes/StartupScene.h"
#include "startup/LogoShow.h"

namespace {

void BM_MinimalSdlFontProgram(benchmark::State& state) {
  for (auto _ : state) {
    if (SDL_Init(0) != 0 || TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    const engine::FontFace& face = engine::ChineseFontFace(false);
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 36, face.index);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "扬帆出海，在风暴之间求生。", {255, 255, 255, 255});
    SDL_BlitSurface(line, nullptr, screen, nullptr);
    benchmark::DoNotOptimize(screen->pixels);
    SDL_FreeSurface(line);
    SDL_FreeSurface(screen);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
  }
}
BENCHMARK(BM_MinimalSdlFontProgram)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GameLaunchToHomeScreen(benchmark::State& state) {
  for (auto _ : state) {
    engine::Globals::ResetAll();  // a fresh process each time
    engine::DebugLog::SetEcho(false);
    engine::Prefs::UseMemory();
    engine::Prefs::SetInt("AgreeProtocol", 1);
    engine::Runtime rt;
    engine::OffscreenBackend screen(540, 960);  // opens the font library
    engine::HeadlessBackend frames;
    frames.Attach(rt);
    test_support::LaunchOptions options;
    options.extraScenes = [](engine::SceneManager& scenes) {
      scenes.Register(kStartupScene, [](engine::Scene& scene) {
        BuildStartupScene(scene);
        std::vector<LogoShow*> logos;
        scene.FindRoot("Logos")->GetComponentsInChildren(logos, true);
        for (LogoShow* logo : logos) logo->_alphaCurve = {};  // still inside the build: no wait at all
      });
    };
    StartInitSequence* driver = test_support::LaunchThroughStartup(rt, options);
    if (!rt.TickUntil([driver] { return driver->finished(); }, 10000)) throw std::runtime_error("start-up stuck");
    screen.Attach(rt);
    screen.Render();
    benchmark::DoNotOptimize(screen.PixelAt(270, 480));
  }
  engine::Globals::ResetAll();
}
BENCHMARK(BM_GameLaunchToHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
