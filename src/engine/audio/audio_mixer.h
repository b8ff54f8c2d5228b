// AudioMixer: the groups sources play into. Each group has a volume parameter of its own name in
// decibels (gain = 10^(dB/20)) and feeds its parent; the root group "Main" always exists. Sources
// name their group in AudioSource::outputAudioMixerGroup. Safe to call while the device plays.
#pragma once

#include <map>
#include <string>

namespace engine {

class AudioMixer {
 public:
  static constexpr const char* kMain = "Main";
  // Parameters are kept in this range; at the bottom a group is silent.
  static constexpr float kMinDecibels = -80;
  static constexpr float kMaxDecibels = 20;

  // The mixer every source plays through.
  static AudioMixer& Default();

  // Adds a group (at 0 dB) fed into `parent`, or moves an existing one under it. Throws
  // std::invalid_argument for an unknown parent or a move that would make a loop.
  void AddGroup(const std::string& name, const std::string& parent = kMain);
  bool HasGroup(const std::string& name) const;
  // Sets the volume parameter of a group, clamped to the range; false when there is no such group
  // (or the value is not a number) and nothing changes.
  bool SetFloat(const std::string& name, float decibels);
  bool GetFloat(const std::string& name, float& decibels) const;
  // Gain of a group times the gains of its parents; an unknown or empty name plays as Main.
  float GroupGain(const std::string& group) const;
  // Back to a lone Main group at 0 dB.
  void Reset();

  // kMinDecibels or less gives exactly 0.
  static float DecibelsToGain(float decibels);
  // 0 gives kMinDecibels.
  static float GainToDecibels(float gain);

 private:
  friend class AudioOutput;
  AudioMixer();
  // Caller holds the audio lock.
  float GroupGainLocked(const std::string& group) const;

  struct Group {
    std::string parent;  // empty for Main
    float decibels = 0;
  };
  std::map<std::string, Group, std::less<>> _groups;
};

}  // namespace engine
