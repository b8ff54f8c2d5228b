/*
 * Plays a clip on one audio source and hands the unit back when it is done. A non-looping clip
 * starts a timed routine, and a fade-out can end with a return; both paths meet in
 * OnFadeOutComplete, which ignores a unit that is already inactive. One tween and one routine
 * handle are kept, so new playback or a new fade replaces the old.
 */
#include "audio/AudioUnit.h"

#include "audio/AudioUnitPool.h"
#include "engine/core/node.h"

void AudioUnit::Awake() {
  _audioSource = node()->GetComponent<engine::AudioSource>();
  if (!_audioSource) _audioSource = node()->AddComponent<engine::AudioSource>();
}

void AudioUnit::PlayAudioClip(engine::AudioClipPtr clip, bool hasToLoop) {
  StopRoutine(_backAfter);  // a replay must not be cut short by the previous clip's return
  _backAfter = {};
  _audioSource->SetClip(clip);
  _audioSource->loop = hasToLoop;
  _audioSource->SetTime(0);
  node()->rect().SetLocalPosition({0, 0, 0});
  _audioSource->Play();
  if (!hasToLoop) _backAfter = StartRoutine(BackAfter(clip ? clip->length() : 0));
}

engine::Routine AudioUnit::BackAfter(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  OnFadeOutComplete();
}

void AudioUnit::MusicFadeIn(engine::AudioClipPtr musicClip, bool isLoop, float duration, float startTime) {
  // The length is read before the clip is moved away, and the start time is set last because
  // PlayAudioClip rewinds to 0.
  _audioSource->SetVolume(0);
  FadeIn(duration);
  const float length = musicClip ? musicClip->length() : 0;
  PlayAudioClip(std::move(musicClip), isLoop);
  if (startTime <= length) _audioSource->SetTime(startTime);
}

engine::Tween AudioUnit::Fade(float end, float duration) {
  _fade.Kill();
  if (duration <= 0) {
    _audioSource->SetVolume(end);
    _fade = {};
  } else {
    _fade = engine::tween::Fade(_audioSource, end, duration);
  }
  return _fade;
}

void AudioUnit::FadeIn(float duration) { Fade(1, duration); }

engine::Task<> AudioUnit::FadeOut(float duration, bool backPoolAfter) {
  // The unit may be destroyed during the wait, so the Ref is checked before members are touched.
  // The local tween still names this call's fade after _fade is replaced.
  engine::Ref<AudioUnit> self(this);
  engine::Tween fade = Fade(0, duration);
  co_await fade.completion();
  if (!self || !fade.IsComplete()) co_return;
  if (backPoolAfter) OnFadeOutComplete();
}

void AudioUnit::Register(AudioUnitPool* pool) {
  _audioPool = pool;
  _hasPool = pool != nullptr;
}

void AudioUnit::OnFadeOutComplete() {
  // An idle unit is the only inactive one: the pool deactivates what it takes back.
  if (!node()->activeSelf()) return;
  if (AudioUnitPool* pool = _audioPool.get())
    pool->BackPool(this);
  else if (_hasPool)
    engine::Node::Destroy(node());
}
