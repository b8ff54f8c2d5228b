#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine::detail {

namespace {
constexpr float kCeiling = 0.95f;
constexpr float kReleaseSeconds = 0.15f;
// The share of the way back to full gain the limiter goes per sample frame.
float RecoverPerFrame(int sampleRate) { return 1 - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate))); }
}  // namespace

std::mutex& AudioMutex() {
  static std::mutex m;
  return m;
}

void Limiter::Recover(int frames, int sampleRate) {
  gain = 1 - (1 - gain) * std::pow(1 - RecoverPerFrame(sampleRate), static_cast<float>(frames));
}

void Limiter::Process(float* stereo, int frames, int sampleRate) {
  const float recover = RecoverPerFrame(sampleRate);
  for (int i = 0; i < frames; ++i) {
    float& l = stereo[2 * i];
    float& r = stereo[2 * i + 1];
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
    gain = wanted < gain ? wanted : gain + (wanted - gain) * recover;
    // The clamp also turns a stray NaN into silence instead of a blast.
    l = std::isnan(l) ? 0 : std::clamp(l * gain, -kCeiling, kCeiling);
    r = std::isnan(r) ? 0 : std::clamp(r * gain, -kCeiling, kCeiling);
  }
}

AudioSystem& AudioSystem::I() {
  static AudioSystem system;
  return system;
}

void AudioSystem::EnsureInstalled() {
  if (!_hook.expired() || !Runtime::Exists()) return;
  _playing.clear();  // sources of an earlier runtime are gone with it
  {
    std::lock_guard lock(AudioMutex());
    limiter = {};
  }
  auto token = std::make_shared<int>(0);
  _hook = token;
  Runtime::Current().AddHook(FramePhase::Input, [token] { I().Step(Time::deltaTime); });
}

void AudioSystem::AddVoice(std::shared_ptr<Voice> voice) {
  std::lock_guard lock(AudioMutex());
  voices.push_back(std::move(voice));
}

void AudioSystem::RemoveVoice(const Voice* voice) {
  std::shared_ptr<Voice> last;  // its clip is released here, outside the lock
  {
    std::lock_guard lock(AudioMutex());
    auto it = std::find_if(voices.begin(), voices.end(), [voice](const auto& v) { return v.get() == voice; });
    if (it == voices.end()) return;
    last = std::move(*it);
    voices.erase(it);
  }
}

void AudioSystem::SetPlaying(AudioSource* source, bool playing) {
  auto it = std::find(_playing.begin(), _playing.end(), source);
  if (playing && it == _playing.end()) _playing.push_back(source);
  if (!playing && it != _playing.end()) _playing.erase(it);
}

void AudioSystem::Step(double seconds) {
  if (_playing.empty()) return;
  _stepping.assign(_playing.begin(), _playing.end());  // a source that ends leaves the list
  for (AudioSource* s : _stepping) s->Advance(seconds);
  for (AudioSource* s : _playing) s->Push(false);
}

}  // namespace engine::detail
