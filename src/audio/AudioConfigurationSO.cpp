/*
 * Overwrites a source's settings one by one but leaves its clip alone, so a reused source keeps
 * none of these values from its previous sound. A setting added to the class reaches sources only
 * if it is copied here too.
 */
#include "audio/AudioConfigurationSO.h"

void AudioConfigurationSO::ApplyTo(engine::AudioSource& source) const {
  source.outputAudioMixerGroup = OutputAudioMixerGroup;
  source.mute = Mute;
  source.bypassEffects = BypassEffects;
  source.bypassListenerEffects = BypassListenerEffects;
  source.bypassReverbZones = BypassReverbZones;
  source.priority = Priority();
  source.SetVolume(Volume);
  source.pitch = Pitch;
  source.panStereo = PanStereo;
  source.spatialBlend = SpatialBlend;
  source.reverbZoneMix = ReverbZoneMix;
  source.dopplerLevel = DopplerLevel;
  source.spread = static_cast<float>(Spread);
  source.rolloffMode = RolloffMode;
  source.minDistance = MinDistance;
  source.maxDistance = MaxDistance;
  source.ignoreListenerVolume = IgnoreListenerVolume;
  source.ignoreListenerPause = IgnoreListenerPause;
}
