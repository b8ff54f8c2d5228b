#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/node.h"
#include "engine/platform/debug_log.h"

namespace engine {

namespace {
// Playback speed within 0..3; NaN (which clamp lets through) plays as normal speed.
float SafePitch(float pitch) { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 3.0f); }
}  // namespace

namespace {
// Same slack the scheduler gives timers, so a 1 s clip ends on the frame where 1 s has passed.
constexpr double kEpsilon = 1e-6;
// A clip that ends by the clock while the device is this close to its end plays its last samples.
constexpr double kDrainSeconds = 0.25;
}  // namespace

AudioSource::AudioSource() : _voice(std::make_shared<detail::Voice>()) {
  auto& system = detail::AudioSystem::I();
  system.EnsureInstalled();
  system.AddVoice(_voice);
}

AudioSource::~AudioSource() {
  auto& system = detail::AudioSystem::I();
  system.SetPlaying(this, false);
  system.RemoveVoice(_voice.get());
}

void AudioSource::SetClip(AudioClipPtr clip) {
  _clip = std::move(clip);
  _position = 0;
  SetState(State::Stopped);
  Push(true);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  if (_state == State::Playing) Push(false);
}

void AudioSource::SetTime(float seconds) {
  const double length = _clip ? _clip->length() : 0;
  _position = std::isnan(seconds) ? 0 : std::clamp<double>(seconds, 0, length);
  Push(true);
}

void AudioSource::Play() {
  if (!enabled() || !node()->activeInHierarchy()) {
    DebugLog::Warning("cannot play the disabled audio source on \"" + node()->name + "\"");
    return;
  }
  if (!_clip) return;
  if (_state != State::Stopped) _position = 0;
  SetState(State::Playing);
  Push(true);
}

void AudioSource::Stop() {
  _position = 0;
  SetState(State::Stopped);
  Push(true);
}

void AudioSource::Pause() {
  if (_state != State::Playing) return;
  SetState(State::Paused);
  Push(false);
}

void AudioSource::UnPause() {
  if (_state != State::Paused) return;
  SetState(State::Playing);
  Push(false);
}

void AudioSource::OnDisable() {
  if (_state != State::Stopped) Stop();
}

void AudioSource::SetState(State state) {
  _state = state;
  detail::AudioSystem::I().SetPlaying(this, state == State::Playing);
}

void AudioSource::Advance(double seconds) {
  if (_state != State::Playing || !_clip) return;
  _position += seconds * SafePitch(pitch);
  const double length = _clip->length();
  if (_position < length - kEpsilon) return;
  if (loop && length > 0) {
    _position = std::fmod(_position, length);
    if (_position > length - kEpsilon) _position = 0;
    return;
  }
  _position = 0;
  SetState(State::Stopped);
  // The device may lag the clock by a buffer: let it finish the clip if it is nearly there, but cut
  // a voice that is far behind (no device has been reading it).
  std::lock_guard lock(detail::AudioMutex());
  const double left = _clip->samples() - _voice->cursor;
  if (left > kDrainSeconds * _clip->frequency()) _voice->playing = false;
}

void AudioSource::Push(bool seek) {
  AudioClipPtr old;  // released outside the lock
  std::lock_guard lock(detail::AudioMutex());
  detail::Voice& v = *_voice;
  if (v.clip != _clip) {
    old = std::move(v.clip);
    v.clip = _clip;
  }
  if (v.group != outputAudioMixerGroup) v.group = outputAudioMixerGroup;
  v.gain = mute ? 0 : _volume;
  v.pan = std::clamp(panStereo, -1.0f, 1.0f);
  v.pitch = SafePitch(pitch);
  v.loop = loop;
  v.playing = _state == State::Playing;
  if (seek) {
    v.cursor = _clip ? _position * _clip->frequency() : 0;
    v.lastLeft = v.lastRight = -1;
  }
}

}  // namespace engine
