#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"

namespace engine {

namespace {

// Adds one voice into the buffer, reading its clip with linear interpolation at the device's rate.
// Gains glide from the last buffer's to this one's, so volume steps (fades at frame rate) don't click.
// `data` is the clip's samples as floats or 16-bit values, `unit` what one of them is worth.
template <typename Sample>
void MixSamples(detail::Voice& v, const Sample* data, float unit, float groupGain, float* out, int frames,
                int sampleRate) {
  const AudioClip& clip = *v.clip;
  const int length = clip.samples();
  const int channels = clip.channels();

  const float gain = v.gain * groupGain;
  const float left = gain * (v.pan > 0 ? 1 - v.pan : 1);
  const float right = gain * (v.pan < 0 ? 1 + v.pan : 1);
  const float fromLeft = v.lastLeft < 0 ? left : v.lastLeft;
  const float fromRight = v.lastRight < 0 ? right : v.lastRight;
  v.lastLeft = left;
  v.lastRight = right;
  const double step = static_cast<double>(clip.frequency()) / sampleRate * v.pitch;
  const float ramp = 1.0f / static_cast<float>(frames);
  double pos = v.cursor;
  for (int i = 0; i < frames; ++i) {
    if (pos >= length) {  // also a seek to the very end
      if (!v.loop) {
        v.playing = false;
        break;
      }
      pos = std::fmod(pos, length);
    }
    const int i0 = static_cast<int>(pos);
    const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
    const float f = static_cast<float>(pos - i0);
    float l, r;
    if (channels == 1) {
      const float a = data[i0] * unit, b = data[i1] * unit;
      l = r = a + (b - a) * f;
    } else {
      const float al = data[2 * i0] * unit, bl = data[2 * i1] * unit;
      const float ar = data[2 * i0 + 1] * unit, br = data[2 * i1 + 1] * unit;
      l = al + (bl - al) * f;
      r = ar + (br - ar) * f;
    }
    const float k = static_cast<float>(i) * ramp;
    out[2 * i] += l * (fromLeft + (left - fromLeft) * k);
    out[2 * i + 1] += r * (fromRight + (right - fromRight) * k);
    pos += step;
  }
  v.cursor = pos;
}

void MixVoice(detail::Voice& v, float groupGain, float* out, int frames, int sampleRate) {
  if (!v.playing || !v.clip || v.clip->samples() == 0) return;
  const AudioClip& clip = *v.clip;
  if (!clip.pcm16().empty())
    MixSamples(v, clip.pcm16().data(), AudioClip::kPcm16Unit, groupGain, out, frames, sampleRate);
  else
    MixSamples(v, clip.data().data(), 1.0f, groupGain, out, frames, sampleRate);
}

}  // namespace

bool AudioOutput::AnyPlaying() {
  auto& system = detail::AudioSystem::I();
  std::lock_guard lock(detail::AudioMutex());
  for (auto& voice : system.voices)
    if (voice->playing) return true;
  return false;
}

void AudioOutput::Render(float* stereo, int frames, int sampleRate) {
  if (frames <= 0) return;
  std::fill(stereo, stereo + 2 * static_cast<long>(frames), 0.0f);
  if (sampleRate <= 0) return;
  auto& system = detail::AudioSystem::I();
  const AudioMixer& mixer = AudioMixer::Default();
  std::lock_guard lock(detail::AudioMutex());
  bool mixed = false;
  for (auto& voice : system.voices)
    if (voice->playing) {
      MixVoice(*voice, mixer.GroupGainLocked(voice->group), stereo, frames, sampleRate);
      mixed = true;
    }
  // Silence stays silence: only the limiter's recovery moves (an idle game mixes nothing).
  if (mixed) system.limiter.Process(stereo, frames, sampleRate);
  else system.limiter.Recover(frames, sampleRate);
}

}  // namespace engine
