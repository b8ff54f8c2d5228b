// AudioClip: a finished piece of sound as interleaved PCM (mono or stereo) at its own sample rate,
// as floats or, for long pieces such as music, as 16-bit samples in half the memory (their steps
// lie 96 dB under full scale). Clips never change once made, so sources and the sound device share
// them freely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr float kPcm16Unit = 1.0f / 32767;  // a 16-bit sample's step

  // `samples` interleaved, channels 1 or 2, frequency in Hz; throws std::invalid_argument otherwise.
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
  // The same from 16-bit samples (full scale ±32767).
  AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
  // A float clip as 16-bit samples (values past full scale clipped); a 16-bit clip as it is.
  static std::shared_ptr<const AudioClip> AsPcm16(std::shared_ptr<const AudioClip> clip);

  const std::string& name() const { return _name; }
  int channels() const { return _channels; }
  int frequency() const { return _frequency; }
  // Sample frames (one value per channel each).
  int samples() const { return static_cast<int>(values()) / _channels; }
  // Seconds.
  float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
  // Interleaved value `index` (frame × channels + channel), -1..1, whichever way the clip is held.
  float At(std::size_t index) const { return _pcm16.empty() ? _data[index] : _pcm16[index] * kPcm16Unit; }
  // The float samples; empty for a 16-bit clip, whose samples are pcm16().
  const std::vector<float>& data() const { return _data; }
  const std::vector<std::int16_t>& pcm16() const { return _pcm16; }
  // Largest absolute sample value.
  float Peak() const;

 private:
  std::size_t values() const { return _pcm16.empty() ? _data.size() : _pcm16.size(); }
  void Check() const;

  std::string _name;
  std::vector<float> _data;
  std::vector<std::int16_t> _pcm16;
  int _channels;
  int _frequency;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
