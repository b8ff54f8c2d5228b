#include "engine/backend/sdl/audio_device.h"

#include <SDL.h>

#include <algorithm>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/audio/audio_output.h"
#include "engine/platform/debug_log.h"

namespace engine {

namespace {

// ALSA prints its own errors to stderr: a machine without a sound card got eight "ALSA lib" lines
// before SDL gave up on it. Our one warning line says what matters, so its printing is silenced.
// SDL loads the same library later and shares its handler.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

void SilenceAlsaErrors() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept for the process
  if (!alsa) return;
  auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&IgnoreAlsaError);
#endif
}

}  // namespace

AudioDevice::AudioDevice() {
  SilenceAlsaErrors();
  _subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (_subsystem && OpenDevice()) {
    const char* name = SDL_GetCurrentAudioDriver();
    _driver = name ? name : "";
    _usable = true;
    return;
  }
  // Without a card there is nothing to hear: no stand-in device mixing into nowhere (SDL's dummy
  // driver woke 47 times a second for every piece of music). Sources keep time as ever.
  _openingProblem = std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent";
  if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _subsystem = false;
}

AudioDevice::~AudioDevice() {
  if (_device) SDL_CloseAudioDevice(_device);
  if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to whatever the card wants
  if (!_device) return false;
  _rate = have.freq;
  return true;  // paused: it starts pulling when KeepAwake first hears something play
}

void AudioDevice::KeepAwake(bool playing, double now) {
  if (!_usable) return;
  if (playing) {
    _lastPlaying = now;
    if (!_device && !OpenDevice()) {
      _usable = false;  // the driver that worked is gone: stay silent rather than retry every frame
      DebugLog::Warning(std::string("Audio: the sound device did not open again (") + SDL_GetError() + ")");
      return;
    }
    if (SDL_GetAudioDeviceStatus(_device) != SDL_AUDIO_PLAYING) SDL_PauseAudioDevice(_device, 0);
    return;
  }
  if (_device && now - _lastPlaying >= kSleepAfterSeconds) {
    SDL_CloseAudioDevice(_device);  // its thread ends with it
    _device = 0;
  }
}

void AudioDevice::Lock() {
  if (_device) SDL_LockAudioDevice(_device);
}

void AudioDevice::Unlock() {
  if (_device) SDL_UnlockAudioDevice(_device);
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
  auto* samples = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  try {
    AudioOutput::Render(samples, frames, static_cast<AudioDevice*>(self)->_rate);
  } catch (...) {
    std::fill(samples, samples + frames * 2, 0.0f);  // never let an exception reach SDL's thread
  }
}

}  // namespace engine
