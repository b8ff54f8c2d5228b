// AudioClip: a finished piece of sound as interleaved float PCM (mono or stereo) at its own sample
// rate. Clips never change once made, so sources and the sound device share them freely.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // `samples` interleaved, channels 1 or 2, frequency in Hz; throws std::invalid_argument otherwise.
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

  const std::string& name() const { return _name; }
  int channels() const { return _channels; }
  int frequency() const { return _frequency; }
  // Sample frames (one value per channel each).
  int samples() const { return static_cast<int>(_data.size()) / _channels; }
  // Seconds.
  float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
  const std::vector<float>& data() const { return _data; }
  // Largest absolute sample value.
  float Peak() const;

 private:
  std::string _name;
  std::vector<float> _data;
  int _channels;
  int _frequency;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
