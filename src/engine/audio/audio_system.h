// Inside of the audio module (not for callers): the lock shared with the sound device, the voices
// the device reads, the limiter, and the per-runtime hook that moves play positions on.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioSource;

namespace detail {

// Guards the voices, the limiter and the mixer's groups; held only for short copies and mixing.
std::mutex& AudioMutex();

// What the device plays for one source. The device's read position runs on the device's clock and
// is moved to the source's position whenever the source starts or seeks.
struct Voice {
  AudioClipPtr clip;
  std::string group;
  float gain = 1;
  float pan = 0;
  float pitch = 1;
  bool loop = false;
  bool playing = false;
  double cursor = 0;                    // frames into the clip
  float lastLeft = -1, lastRight = -1;  // gains at the end of the last buffer; < 0: none yet
};

// Brings loud sums under a ceiling: instant gain drop, smooth recovery, never above the ceiling.
struct Limiter {
  float gain = 1;
  void Process(float* stereo, int frames, int sampleRate);
  // What Process does to the gain over `frames` of silence, without touching samples.
  void Recover(int frames, int sampleRate);
};

class AudioSystem {
 public:
  static AudioSystem& I();

  // Hooks the position advance into the current runtime once per runtime.
  void EnsureInstalled();
  void AddVoice(std::shared_ptr<Voice> voice);
  void RemoveVoice(const Voice* voice);
  void SetPlaying(AudioSource* source, bool playing);

  // Guarded by AudioMutex.
  std::vector<std::shared_ptr<Voice>> voices;
  Limiter limiter;

 private:
  void Step(double seconds);
  std::vector<AudioSource*> _playing;  // main thread only
  std::vector<AudioSource*> _stepping;  // Step's copy of _playing, kept to spare a per-frame allocation
  std::weak_ptr<int> _hook;
};

}  // namespace detail
}  // namespace engine
