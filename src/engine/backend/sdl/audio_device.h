// AudioDevice: the SDL sound device the window backend mixes into (float32 stereo at 48 kHz, pulled
// by SDL's audio thread through AudioOutput::Render). When no device opens (no sound card, as on CI)
// it falls back to SDL's "dummy" driver with one line in the debug log: the game never fails to
// start for lack of audio.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return _device != 0; }
  const std::string& driver() const { return _driver; }
  // Starts pulling samples (the device opens paused, so scene set-up never races the mixer).
  void Resume();
  // The audio thread mixes only while unlocked: the backend locks for the part of each frame that
  // changes game state, so sources never change under the mixer.
  void Lock();
  void Unlock();

 private:
  bool OpenWith(const char* driver);
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t _device = 0;  // SDL_AudioDeviceID
  int _rate = kSampleRate;
  bool _subsystem = false;
  std::string _driver;
};

}  // namespace engine
