#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>

#include "engine/backend/redraw_pacer.h"
#include "engine/backend/software_gl.h"
#include "engine/audio/audio_output.h"
#include "engine/backend/sdl/audio_device.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/backend/sdl/browser_loop.h"
#else
#include <SDL_opengl.h>
#endif
#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/sdl_painter.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services.h"
#include "engine/tween/tween.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/fingerprint_painter.h"
#include "engine/widgets/ui_system.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// SDL keeps the browser's clipboard to itself; the page's clipboard API is the player's. Writing
// needs the page to be focused, which it is while the player taps the copy button.
EM_JS(void, CopyToPageClipboard, (const char* text), {
  if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
});
#endif

void InstallClipboard() {
  Clipboard::Install(
      [](const std::string& text) {
#ifdef __EMSCRIPTEN__
        CopyToPageClipboard(text.c_str());
#else
        SDL_SetClipboardText(text.c_str());
#endif
      },
      [] {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
      });
}

Key MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_n: return Key::N;
    case SDLK_1:
    case SDLK_KP_1: return Key::Num1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Num2;
    case SDLK_c: return Key::C;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // Android's back button arrives as AC_BACK
    case SDLK_F11: return Key::F11;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_TAB: return Key::Tab;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_3:
    case SDLK_KP_3: return Key::Num3;
    case SDLK_4:
    case SDLK_KP_4: return Key::Num4;
    case SDLK_5:
    case SDLK_KP_5: return Key::Num5;
    case SDLK_6:
    case SDLK_KP_6: return Key::Num6;
    case SDLK_r: return Key::R;
    case SDLK_t: return Key::T;
    case SDLK_g: return Key::G;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return Key::Other;
  }
}

#ifndef __EMSCRIPTEN__
// The name of the GL implementation behind an OpenGL renderer ("" for another renderer).
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl" ||
      !SDL_GL_GetCurrentContext())
    return {};
  using GetString = const GLubyte*(GLAPIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}
#endif

// SDL's software renderer on the window's own pixels, which go to the display as they are (not
// through a GL texture of their own). None where the display takes no such pixels (Wayland).
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A hardware renderer, unless its GL draws on the CPU (no GPU): then, as without one, SDL's
// software renderer, which keeps what a frame did not change. `note` says why it is software.
SDL_Renderer* CreateRenderer(SDL_Window* window, [[maybe_unused]] std::string& note) {
  constexpr Uint32 kHardware = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kHardware);
  if (!renderer) return CreateSoftwareRenderer(window);
#ifndef __EMSCRIPTEN__
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return renderer;  // a renderer the player named is kept
  const std::string gl = GlRendererName(renderer);
  if (!GlDrawsOnTheCpu(gl)) return renderer;
  SDL_DestroyRenderer(renderer);
  if ((renderer = CreateSoftwareRenderer(window))) {
    note = " (" + gl + " draws on the CPU)";
    return renderer;
  }
  renderer = SDL_CreateRenderer(window, -1, kHardware);  // the display took no software pixels: the GL after all
#endif
  return renderer;
}

}  // namespace

struct SdlBackend::Impl {
  std::shared_ptr<FontLibrary> fonts;
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  std::unique_ptr<SdlPainter> painter;
  std::unique_ptr<AudioDevice> audio;  // opened once the first frame is on the screen
  std::future<std::unique_ptr<AudioDevice>> audioOpening;  // the opening, on its own thread
  bool audioLocked = false;
  const TextMetrics* metrics = nullptr;
  bool fingerDown = false;
  SDL_FingerID finger = 0;
  RedrawPacer pacer;
  bool fullscreen = false;
  SDL_Rect windowed{};  // the window's place before full screen
  // Render's decision for this frame, read by EndFrame and by the pacing in Run.
  bool presentThisFrame = false;

  ~Impl() {
    if (audioLocked && audio) audio->Unlock();
    if (audioOpening.valid()) audioOpening.wait();  // its device closes with the future
    audioOpening = {};
    audio.reset();  // stop the mixer before the runtime's sources go away
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (metrics && &TextMetrics::Current() == metrics) TextMetrics::Install(nullptr);
  }

  // Window points (mouse) or pixels (touch) to canvas units.
  Vec2 ToCanvas(float x, float y, bool isPixels) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    // The window may have changed size since the last drawn frame, and an unchanged picture skips
    // BeginFrame, so the mapping is refreshed here.
    painter->Fit(pw, ph);
    // On a high-DPI display the output has more pixels than the window has points. With a
    // 540-point window and a 1080-pixel output, mouse x 100 becomes pixel 200. Touch input arrives
    // here already in pixels.
    if (!isPixels && ww > 0 && wh > 0) {
      x *= static_cast<float>(pw) / ww;
      y *= static_cast<float>(ph) / wh;
    }
    return painter->PixelToCanvas({x, y});
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, so they are multiplied by
  // the output size: 0.25 of 1080 pixels is 270.
  Vec2 TouchToCanvas(float nx, float ny) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return ToCanvas(nx * pw, ny * ph, true);
  }
};

SdlBackend::SdlBackend(const char* title) : _impl(std::make_unique<Impl>()) {
#if defined(__linux__)
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    throw NoDisplayError("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
  _impl->fonts = FontLibrary::Shared();  // before any window: a missing font fails cleanly
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw NoDisplayError(std::string("SDL could not start its video: ") + SDL_GetError());
  _impl->video = true;
  _impl->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_impl->window) throw NoDisplayError(std::string("SDL could not open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(_impl->window, 270, 480);
  std::string softwareNote;
  _impl->renderer = CreateRenderer(_impl->window, softwareNote);
  if (!_impl->renderer) throw NoDisplayError(std::string("SDL could not create a renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_impl->renderer, &info);
  // The software renderer reports vsync it does not have: only a real one paces the loop.
  _impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::string(info.name) != "software";
  DebugLog::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer" + softwareNote +
                 (_impl->vsync ? ", vsync" : ""));
  _impl->painter = std::make_unique<SdlPainter>(_impl->renderer, _impl->fonts);
  auto metrics = std::make_unique<FontMetrics>(_impl->fonts);
  _impl->metrics = metrics.get();
  TextMetrics::Install(std::move(metrics));
  InstallClipboard();
}

SdlBackend::~SdlBackend() { Clipboard::Install({}, {}); }

// Full screen is a borderless window over the whole display, not the video mode's full screen:
// without a window manager X never resizes a window that asks for that, and SDL would draw at the
// display's size into the old window (a corner showing, taps missing). Both ways the window really
// changes size, so the picture and the pointer follow it.
void SdlBackend::ToggleFullscreen() {
  Impl& m = *_impl;
#ifdef __EMSCRIPTEN__
  SDL_SetWindowFullscreen(m.window, m.fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  m.fullscreen = !m.fullscreen;
#else
  if (!m.fullscreen) {
    SDL_GetWindowPosition(m.window, &m.windowed.x, &m.windowed.y);
    SDL_GetWindowSize(m.window, &m.windowed.w, &m.windowed.h);
    // The place is the window's inside; putting it back places the frame a window manager draws.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(m.window, &top, &left, nullptr, nullptr) == 0) {
      m.windowed.x -= left;
      m.windowed.y -= top;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m.window)), &display) != 0) {
      DebugLog::Warning(std::string("full screen: no display bounds: ") + SDL_GetError());
      return;
    }
    SDL_SetWindowBordered(m.window, SDL_FALSE);
    SDL_SetWindowPosition(m.window, display.x, display.y);
    SDL_SetWindowSize(m.window, display.w, display.h);
    // A window manager is asked as well, and lays the window over its panels without a frame.
    SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_RaiseWindow(m.window);
  } else {
    SDL_SetWindowFullscreen(m.window, 0);
    SDL_SetWindowBordered(m.window, SDL_TRUE);
    SDL_SetWindowSize(m.window, m.windowed.w, m.windowed.h);
    SDL_SetWindowPosition(m.window, m.windowed.x, m.windowed.y);
  }
  m.fullscreen = !m.fullscreen;
#endif
  m.pacer.Invalidate();
}

std::uint32_t SdlBackend::PixelAt(int x, int y) {
  const SDL_Rect at{x, y, 1, 1};
  Uint32 pixel = 0;
  return SDL_RenderReadPixels(_impl->renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) == 0 ? pixel : 0;
}

void SdlBackend::PollInput() {
  Impl& m = *_impl;
  if (m.audio && !m.audioLocked) {  // until EndFrame: the frame's changes to sources never race the mixer
    m.audio->Lock();
    m.audioLocked = true;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          EventSystem::PointerDown(m.ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y), false));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          EventSystem::PointerUp(m.ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y), false));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          EventSystem::PointerMove(m.ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false));
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.preciseY != 0) {
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
          EventSystem::Wheel(m.ToCanvas(static_cast<float>(x), static_cast<float>(y), false), notches);
        }
        break;
      case SDL_FINGERDOWN:
        if (!m.fingerDown) {  // the first finger is the pointer
          m.fingerDown = true;
          m.finger = e.tfinger.fingerId;
          EventSystem::NoteTouch();
          EventSystem::PointerDown(m.TouchToCanvas(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (m.fingerDown && e.tfinger.fingerId == m.finger)
          EventSystem::PointerMove(m.TouchToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (m.fingerDown && e.tfinger.fingerId == m.finger) {
          m.fingerDown = false;
          EventSystem::PointerUp(m.TouchToCanvas(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        Keyboard::Press(MapKey(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        Keyboard::Type(e.text.text);
        break;
      case SDL_RENDER_DEVICE_RESET:
      case SDL_RENDER_TARGETS_RESET:
        m.painter->ForgetTextures();
        m.pacer.Invalidate();
        break;
      case SDL_WINDOWEVENT:  // the window's copy of the last frame may be gone
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
          m.pacer.Invalidate();
        break;
      default: break;
    }
  }
}

void SdlBackend::Render() {
  Impl& m = *_impl;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  // Walking the scene without drawing costs little next to drawing and showing it.
  FingerprintPainter probe;
  if (runtime()) UiSystem::Draw(runtime()->scenes(), probe);
  m.presentThisFrame = m.pacer.NeedsPresent(probe.fingerprint(), w, h);
  if (!m.presentThisFrame) return;
  Runtime* rt = runtime();
  m.painter->DrawFrame(w, h, background, [rt](Painter& painter) {
    if (rt) UiSystem::Draw(rt->scenes(), painter);
  });
}

void SdlBackend::EndFrame() {
  Impl& m = *_impl;
  if (m.audioLocked) {
    m.audio->Unlock();
    m.audioLocked = false;
  }
  if (m.presentThisFrame) SDL_RenderPresent(m.renderer);  // may wait for the display: the mixer runs meanwhile
  if (!m.audio) OpenAudioAfterFirstPicture();
  if (m.audio)
    m.audio->KeepAwake(AudioOutput::AnyPlaying(),
                       static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency());
}

// Opening the sound device takes a while (a missing card over 100 ms): the first picture comes
// first, and the frames go on while it opens. The browser has no threads: it opens in place, and
// quickly (the page made the audio context already).
void SdlBackend::OpenAudioAfterFirstPicture() {
  Impl& m = *_impl;
  if (!m.audioOpening.valid()) {
    if (!m.presentThisFrame) return;
#ifdef __EMSCRIPTEN__
    m.audio = std::make_unique<AudioDevice>();
#else
    m.audioOpening = std::async(std::launch::async, [] {
      auto device = std::make_unique<AudioDevice>();
      SDL_TLSCleanup();  // SDL's per-thread error text: a thread SDL did not start must free it
      return device;
    });
    return;
#endif
  } else if (m.audioOpening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    m.audio = m.audioOpening.get();
  } else {
    return;
  }
  if (!m.audio->openingProblem().empty()) DebugLog::Warning(m.audio->openingProblem());
}

void SdlBackend::Run(int maxFrames, double) {
  Runtime* rt = runtime();
  if (!rt) return;
#ifdef __EMSCRIPTEN__
  RunInBrowser(*rt, maxFrames);
#endif
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double dt = 1.0 / 60.0;
  for (int frame = 0; (maxFrames < 0 || frame < maxFrames) && !Application::quitRequested(); ++frame) {
    rt->Tick(dt);
    Uint64 now = SDL_GetPerformanceCounter();
    double spent = (now - last) / frequency;
    // A still picture: sleep until input or the next timer (or slow tick). Otherwise about 60
    // frames a second, paced by vsync when the frame was shown on a display that has it.
    const double quiet = tween::activeCount() > 0 ? 0 : rt->QuietSeconds();
    const double idle = _impl->pacer.IdleWait(quiet);
    const double period = idle > 0 ? idle : 1.0 / 60.0;
    const bool pacedByDisplay = idle == 0 && _impl->vsync && _impl->presentThisFrame;
    if (!pacedByDisplay && spent < period) {
      if (idle > 0)  // rounded up: waking a hair before a timer would cost a frame for nothing
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil((period - spent) * 1000)));
      else
        SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
      now = SDL_GetPerformanceCounter();
      spent = (now - last) / frequency;
    }
    last = now;
    // A stall (window dragged, debugger) is not a time jump; a sleep of our own is time that passed.
    dt = std::clamp(spent, 0.001, std::max(0.1, idle + 0.05));
  }
}

}  // namespace engine
