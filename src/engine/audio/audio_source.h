// AudioSource: a component that plays one clip at a time into a mixer group. Its play position
// follows virtual time (so it advances, loops and ends the same with or without a sound device);
// the device mixes what the sources play (AudioOutput).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

namespace detail {
class AudioSystem;
struct Voice;
}  // namespace detail

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return _clip; }
  // Stops the source and rewinds it.
  void SetClip(AudioClipPtr clip);
  float volume() const { return _volume; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  bool loop = false;
  bool mute = false;
  float pitch = 1;      // playback speed, used within 0..3
  float panStereo = 0;  // -1 left .. 1 right
  std::string outputAudioMixerGroup;  // empty: Main
  int priority = 128;
  // Settings that configurations copy onto every source; the flat 2D mix leaves them unused.
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  bool ignoreListenerVolume = false;
  bool ignoreListenerPause = false;
  float spatialBlend = 0;
  float reverbZoneMix = 1;
  float dopplerLevel = 1;
  float spread = 0;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

  // Play position in seconds; 0 once stopped or ended.
  float time() const { return static_cast<float>(_position); }
  // Seeks, clamped to the clip's length.
  void SetTime(float seconds);
  bool isPlaying() const { return _state == State::Playing; }
  // Starts from `time` when stopped, from the beginning when playing or paused. Nothing happens
  // without a clip; a disabled source (or one on an inactive node) logs a warning and stays silent.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

 protected:
  // Disabling a source stops it.
  void OnDisable() override;

 private:
  friend class detail::AudioSystem;
  enum class State { Stopped, Playing, Paused };

  // Moves the play position on by `seconds` of virtual time; a clip that is not looping ends.
  void Advance(double seconds);
  void SetState(State state);
  // Hands the settings to the device's voice; `seek` also moves its read position to ours.
  void Push(bool seek);

  AudioClipPtr _clip;
  float _volume = 1;
  double _position = 0;
  State _state = State::Stopped;
  std::shared_ptr<detail::Voice> _voice;
};

}  // namespace engine
