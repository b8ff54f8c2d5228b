/*
 * Checks a clip's format once, on construction, so that later frame counts and lengths can divide
 * by channels and rate without testing them.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _data(std::move(samples)), _channels(channels), _frequency(frequency) {
  // Must come before the modulo below, which would divide by zero for 0 channels.
  if (channels != 1 && channels != 2)
    throw std::invalid_argument("audio clip \"" + _name + "\": channels must be 1 or 2");
  if (frequency <= 0) throw std::invalid_argument("audio clip \"" + _name + "\": sample rate must be positive");
  // Five values in stereo would make two frames and a stray half.
  if (_data.size() % static_cast<size_t>(channels) != 0)
    throw std::invalid_argument("audio clip \"" + _name + "\": sample count is not a whole number of frames");
}

float AudioClip::Peak() const {
  float peak = 0;
  for (float v : _data) peak = std::max(peak, std::fabs(v));
  return peak;
}

}  // namespace engine
