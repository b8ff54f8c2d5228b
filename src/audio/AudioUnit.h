// AudioUnit: a pooled player, one audio source on its own node. It plays a clip once (then goes
// back to its pool by itself) or in a loop, and fades its volume in and out; pages hold one for their
// music through the framework's IMusicUnit.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "ui/UIAudioHooks.h"

class AudioUnitPool;

class AudioUnit : public engine::Component, public IMusicUnit {
 public:
  engine::AudioSource* Source() const { return _audioSource; }

  // From the start; a unit that does not loop returns to its pool once the clip has played.
  void PlayAudioClip(engine::AudioClipPtr clip, bool hasToLoop);
  // Silent start, fade in over `duration`; starts at `startTime` when that lies within the clip.
  void MusicFadeIn(engine::AudioClipPtr musicClip, bool isLoop, float duration, float startTime);
  // Volume to 1 over `duration` (at once when not positive), replacing any fade under way.
  void FadeIn(float duration) override;
  // Volume to 0 over `duration`, then back to the pool when asked. There is no full-volume
  // shortcut: a unit at volume 1 fades like any other, so paused page music keeps its unit.
  // A fade cut short by a newer fade does not return the unit.
  engine::Task<> FadeOut(float duration, bool backPoolAfter) override;
  // Back to the pool (once; a unit already there stays put). A unit whose pool is gone (page music
  // outlives the manager) destroys itself instead.
  void OnFadeOutComplete();
  void Register(AudioUnitPool* pool);
  AudioUnitPool* Pool() const { return _audioPool.get(); }

  engine::Component* MusicComponent() override { return this; }

 protected:
  // Takes the source on its node (adds one when the template has none).
  void Awake() override;

 private:
  engine::Routine BackAfter(float seconds);
  // Starts a volume fade to `end`, replacing the one under way.
  engine::Tween Fade(float end, float duration);

  engine::AudioSource* _audioSource = nullptr;
  engine::Ref<AudioUnitPool> _audioPool;
  bool _hasPool = false;  // Register gave it a pool: a null _audioPool then means that pool is gone
  engine::Tween _fade;
  engine::RoutineHandle _backAfter;
};
