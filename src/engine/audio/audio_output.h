// AudioOutput: the pull side of the mixer, called by the backend's sound device (or a test) to fill
// interleaved stereo float samples at its rate.
#pragma once

namespace engine {

class AudioOutput {
 public:
  // Mixes every playing AudioSource into `stereo` (frames × 2 floats), advancing their positions.
  static void Render(float* stereo, int frames, int sampleRate);
};

}  // namespace engine
