// AudioConfigurationSO: the settings one kind of sound plays with (mixer group, priority, volume,
// pitch and the rest), copied onto every source the audio manager hands out for that kind.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"

class AudioConfigurationSO {
 public:
  enum class PriorityLevel : int { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

  std::string OutputAudioMixerGroup;  // empty: the mixer's Main group
  PriorityLevel _priorityLevel = PriorityLevel::Standard;
  bool Mute = false;
  float Volume = 1;
  float Pitch = 1;
  float PanStereo = 0;
  float ReverbZoneMix = 1;
  float SpatialBlend = 0;
  engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
  float MinDistance = 1;
  float MaxDistance = 500;
  int Spread = 0;
  float DopplerLevel = 1;
  bool BypassEffects = false;
  bool BypassListenerEffects = false;
  bool BypassReverbZones = false;
  bool IgnoreListenerVolume = false;
  bool IgnoreListenerPause = false;

  int Priority() const { return static_cast<int>(_priorityLevel); }
  // Any int is kept, named level or not, as the engine's priority is a plain number.
  void SetPriority(int priority) { _priorityLevel = static_cast<PriorityLevel>(priority); }

  // Copies every setting onto the same-named setting of `source`.
  void ApplyTo(engine::AudioSource& source) const;
};
