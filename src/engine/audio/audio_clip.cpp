/*
 * Builds clips, refuses malformed ones and converts float clips to 16-bit. Each constructor fills
 * one of the two sample buffers and leaves the other empty, which is how later code tells the
 * forms apart.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _data(std::move(samples)), _channels(channels), _frequency(frequency) {
  Check();
}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : _name(std::move(name)), _pcm16(std::move(samples)), _channels(channels), _frequency(frequency) {
  Check();
}

void AudioClip::Check() const {
  // Tested first, so the remainder below never divides by zero.
  if (_channels != 1 && _channels != 2)
    throw std::invalid_argument("audio clip \"" + _name + "\": channels must be 1 or 2");
  if (_frequency <= 0) throw std::invalid_argument("audio clip \"" + _name + "\": sample rate must be positive");
  // Stereo is read in pairs, so 5 values in 2 channels are refused; an empty clip passes.
  if (values() % static_cast<size_t>(_channels) != 0)
    throw std::invalid_argument("audio clip \"" + _name + "\": sample count is not a whole number of frames");
}

std::shared_ptr<const AudioClip> AudioClip::AsPcm16(std::shared_ptr<const AudioClip> clip) {
  if (!clip || clip->_data.empty()) return clip;
  std::vector<std::int16_t> pcm(clip->_data.size());
  // Clamping before scaling keeps the result within 16 bits: 1.5 becomes 1, then 32767.
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(clip->_data[i], -1.0f, 1.0f) / kPcm16Unit));
  return std::make_shared<const AudioClip>(clip->_name, std::move(pcm), clip->_channels, clip->_frequency);
}

float AudioClip::Peak() const {
  float peak = 0;
  // At most one of these loops has samples to visit; an empty clip peaks at 0.
  for (float v : _data) peak = std::max(peak, std::fabs(v));
  for (std::int16_t v : _pcm16) peak = std::max(peak, std::fabs(v * kPcm16Unit));
  return peak;
}

}  // namespace engine
