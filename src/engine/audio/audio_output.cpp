#include "engine/audio/audio_output.h"

#include <algorithm>

namespace engine {

// Placeholder until the mixer lands: silence.
void AudioOutput::Render(float* stereo, int frames, int) { std::fill(stereo, stereo + frames * 2, 0.0f); }

}  // namespace engine
