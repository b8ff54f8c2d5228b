/*
 * Keeps the volume groups as a tree of names in one map and turns a group's decibels into a linear
 * gain by multiplying its way up to the root. Public methods that touch the map take the audio
 * lock, which the device also holds while mixing; GroupGainLocked expects it to be held already.
 * AddGroup refuses unknown parents and loops, so that walk ends at Main.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/audio/audio_system.h"
#include "engine/core/globals.h"

namespace engine {

AudioMixer::AudioMixer() { _groups[kMain] = {}; }

AudioMixer& AudioMixer::Default() {
  static AudioMixer mixer;
  return mixer;
}

namespace {
const bool g_joinsReset = Globals::OnReset([] { AudioMixer::Default().Reset(); });
}  // namespace

void AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
  std::lock_guard lock(detail::AudioMutex());
  if (name == kMain) return;
  if (name.empty()) throw std::invalid_argument("audio mixer group needs a name");
  if (!_groups.contains(parent))
    throw std::invalid_argument("audio mixer group \"" + name + "\": no parent group \"" + parent + "\"");
  // Moving A under its own descendant B is caught because the walk up from B meets A; such a loop
  // would keep GroupGainLocked from ever returning.
  for (std::string up = parent; !up.empty(); up = _groups.at(up).parent)
    if (up == name) throw std::invalid_argument("audio mixer group \"" + name + "\" cannot feed into itself");
  // A new name starts at 0 dB, while a moved group keeps its volume.
  _groups[name].parent = parent;
}

bool AudioMixer::HasGroup(const std::string& name) const {
  std::lock_guard lock(detail::AudioMutex());
  return _groups.contains(name);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  // NaN would pass through the clamp unchanged and spoil the gain product.
  if (std::isnan(decibels)) return false;
  std::lock_guard lock(detail::AudioMutex());
  auto it = _groups.find(name);
  if (it == _groups.end()) return false;
  it->second.decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
  std::lock_guard lock(detail::AudioMutex());
  auto it = _groups.find(name);
  if (it == _groups.end()) return false;
  decibels = it->second.decibels;
  return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
  std::lock_guard lock(detail::AudioMutex());
  return GroupGainLocked(group);
}

float AudioMixer::GroupGainLocked(const std::string& group) const {
  auto it = _groups.find(group);
  if (it == _groups.end()) it = _groups.find(kMain);
  float gain = 1;
  while (true) {
    // A group at -6 dB under a parent at -6 dB gives about 0.5 * 0.5 = 0.25.
    gain *= DecibelsToGain(it->second.decibels);
    if (it->second.parent.empty()) return gain;
    it = _groups.find(it->second.parent);
  }
}

void AudioMixer::Reset() {
  std::lock_guard lock(detail::AudioMutex());
  _groups.clear();
  _groups[kMain] = {};
}

float AudioMixer::DecibelsToGain(float decibels) {
  if (decibels <= kMinDecibels) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
  if (gain <= 0) return kMinDecibels;
  return std::max(kMinDecibels, 20.0f * std::log10(gain));
}

}  // namespace engine
