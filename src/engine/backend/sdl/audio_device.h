// AudioDevice: the SDL sound device the window backend mixes into (float32 stereo at 48 kHz, pulled
// by SDL's audio thread through AudioOutput::Render). When no device opens (no sound card, as on CI)
// the game runs silent with no device at all and says so in openingProblem(), for one line in the
// debug log: it never fails to start for lack of audio (SDL_AUDIODRIVER=dummy still picks SDL's
// stand-in). Opening may take a while (a missing card over 100 ms), so the window opens it on a
// thread of its own: the constructor touches nothing of the game (no log, no SDL hint). SDL's audio thread wakes for every buffer even while paused, so a device
// with nothing to play for a while is closed (the thread ends) and opened again for the next sound.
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

  // Seconds without a sound before the device is closed.
  static constexpr double kSleepAfterSeconds = 2.0;

  // What went wrong while opening, for the caller to log; empty when the device opened at once.
  const std::string& openingProblem() const { return _openingProblem; }

  bool isOpen() const { return _device != 0; }
  const std::string& driver() const { return _driver; }
  // Once a frame, between Unlock and the next Lock: opens and starts the device while something
  // plays, closes it after kSleepAfterSeconds of silence. `now`: seconds on any steady clock.
  void KeepAwake(bool playing, double now);
  // The audio thread mixes only while unlocked: the backend locks for the part of each frame that
  // changes game state, so sources never change under the mixer.
  void Lock();
  void Unlock();

 private:
  bool OpenDevice();
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t _device = 0;  // SDL_AudioDeviceID
  int _rate = kSampleRate;
  bool _subsystem = false;
  std::string _driver;
  std::string _openingProblem;
  bool _usable = false;  // a driver opened once: the device may be opened again later
  double _lastPlaying = 0;
};

}  // namespace engine
