// AudioOutput: the pull side of the mixer, called by the backend's sound device (or a test) to fill
// interleaved stereo float samples at its rate. It may run on the device's own thread.
#pragma once

namespace engine {

class AudioOutput {
 public:
  // Mixes every playing AudioSource into `stereo` (frames × 2 floats) through its mixer group,
  // resampled to `sampleRate`, then limits the sum to a ceiling below full scale. It moves the
  // device's read positions only; the sources' play positions follow virtual time.
  static void Render(float* stereo, int frames, int sampleRate);
  // Whether any source is playing: while none is, a device may stop pulling (and its thread sleep).
  static bool AnyPlaying();
};

}  // namespace engine
