// AudioManager: the framework's sound player. Music and interface effects play through pooled units
// set up per AudioType and routed to the mixer group of that name; each type's volume is stored and
// applied to the mixer. Others reach it through static events that do nothing while there is none.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "audio/AudioConfig.h"
#include "audio/AudioType.h"
#include "audio/AudioUnit.h"
#include "audio/AudioUnitPool.h"
#include "audio/GameSounds.h"
#include "audio/LazyClip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/routine/routine.h"
#include "ui/UIAudioHooks.h"
#include "ui/singletons/MonoSingle.h"

class AudioManager : public MonoSingle<AudioManager> {
 public:
  using PlaySFXHandler = std::function<AudioUnit*(AudioType, const engine::AudioClipPtr&)>;
  using PlayMusicHandler = std::function<AudioUnit*(const engine::AudioClipPtr&, bool, float, float)>;

  static AudioUnit* NoSfx(AudioType, const engine::AudioClipPtr&) { return nullptr; }
  static AudioUnit* NoMusic(const engine::AudioClipPtr&, bool, float, float) { return nullptr; }
  // Reach the newest manager without a reference; they return none (or do nothing) while there is
  // none, and fall silent again when that manager goes.
  static inline PlaySFXHandler PlaySFXAudioEvent = NoSfx;
  static inline PlayMusicHandler PlayMusicAudioEvent = NoMusic;
  // The framework's own event (pages and toggles raise it from below this folder).
  static inline engine::Event<UISfxType>& PlayUISfxAudio = UIAudioHooks::PlayUISfxAudio;
  static inline engine::Event<AudioType, float> SetAudioEvent;

  // Scene configuration; a manager made on first use gets these defaults. Loudness values are the
  // mixer's decibels: 0 is full volume and -80 silence.
  engine::AudioMixer* _audioMixer = &engine::AudioMixer::Default();
  AudioUnitPool* _pool = nullptr;  // none: the manager makes one of its own
  float _maxLoudness = 0;
  float _minLoudness = engine::AudioMixer::kMinDecibels;
  LazyClip _clickButtonClip = GameSounds::SoftClick;
  LazyClip _backClip = GameSounds::BackClick;
  LazyClip _destroyAndBackButtonClip = GameSounds::SweepBack;
  LazyClip _destroyTileClip = GameSounds::Crumble;
  LazyClip _unlockAchievementClip = GameSounds::Achievement;
  LazyClip _gameoverClip = GameSounds::Defeat;  // played by nothing, like _shareGameClip
  LazyClip _shareGameClip = GameSounds::Sparkle;
  LazyClip _tileMergeClip = GameSounds::MergePop;
  std::vector<AudioConfig> _configs = DefaultConfigs();

  // The stored volume (0..1) of a type; 0.8 when none is stored.
  static float GetSoundSet(AudioType audioType);
  // Mixer decibels for a volume: _minLoudness at 0 to _maxLoudness at 1, linear, clamped.
  float GetSoundValue(float value) const;
  // Applies the stored music and interface-effect volumes to the mixer.
  void ReadPlayerSoundSetting();
  // Sets the mixer and stores the volume (clamped to 0..1), written to disk at once.
  void SetAudio(AudioType audioType, float value);

  // A unit playing the clip once with the type's configuration; it goes back to the pool by itself.
  AudioUnit* PlaySFXAudio(AudioType audioType, const engine::AudioClipPtr& audioClip);
  // A unit fading in the clip with the Music configuration. fadeOutTime is for the caller's later
  // FadeOut; the unit is the caller's until it fades it out with the pool-return flag.
  AudioUnit* PlayMusicAudio(const engine::AudioClipPtr& audioClip, bool isLoop, float fadeInTime, float fadeOutTime);
  // A type whose clip is not set plays nothing.
  void PlayUISfx(UISfxType uiSfxType);
  // Plays after the end of two frames.
  engine::Routine DelayAfterFramePlay(AudioType audioType, engine::AudioClipPtr audioClip);

  // The configuration of a type; none when the list has no entry for it.
  const AudioConfigurationSO* Configuration(AudioType audioType) const;
  // One configuration per type, each routed to the mixer group of the type's name.
  static std::vector<AudioConfig> DefaultConfigs();

 protected:
  // Subscribes the static events, builds the configuration map, makes the mixer groups and the
  // pool when the scene gave none, and applies the stored volumes.
  void Awake() override;
  // Unsubscribes, so the events fall silent again instead of reaching a dead manager.
  void OnDestroy() override;

 private:
  // The two hooks of this class and the framework's page-music hook back to doing nothing.
  static void SilenceHooks();

  // A unit from the pool, under this node, set up for the type.
  AudioUnit* TakeUnit(AudioType audioType);

  std::map<AudioType, std::shared_ptr<const AudioConfigurationSO>> _configurations;
  engine::Wait::EndOfFrame _frameWait;
  // The manager whose handlers the three hooks hold now.
  static inline engine::Ref<AudioManager> _hooked;
  static inline const bool _joinsReset = engine::Globals::OnReset([] {
    SilenceHooks();
    SetAudioEvent.RemoveAll();
  });
  int _uiSfxHandler = 0;
  int _setAudioHandler = 0;
};
