/*
 * Plays each sound on a unit taken from a pool, after copying the settings of its audio type onto
 * the unit's source. Callers arrive either directly or through static hooks and events that Awake
 * connects and OnDestroy disconnects; the hooks belong to one manager at a time. Volumes take a
 * separate path: they are stored as 0 to 1 under the type's name and sent to the mixer group of
 * that name in decibels. Awake therefore creates the groups before it applies stored volumes.
 */
#include "audio/AudioManager.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"

// Music gets priority 64 and D3SFX 194; the other types stay at the standard 128. The group name
// is the type's name, which is what ties these settings to the volumes set on the mixer.
std::vector<AudioConfig> AudioManager::DefaultConfigs() {
  std::vector<AudioConfig> configs;
  for (AudioType type : kAudioTypes) {
    auto config = std::make_shared<AudioConfigurationSO>();
    config->OutputAudioMixerGroup = AudioTypeName(type);
    if (type == AudioType::Music) config->_priorityLevel = AudioConfigurationSO::PriorityLevel::High;
    if (type == AudioType::D3SFX) config->_priorityLevel = AudioConfigurationSO::PriorityLevel::Low;
    configs.push_back({type, std::move(config)});
  }
  return configs;
}

void AudioManager::SilenceHooks() {
  PlaySFXAudioEvent = NoSfx;
  PlayMusicAudioEvent = NoMusic;
  UIAudioHooks::PlayMusicAudioEvent = UIAudioHooks::NoMusic;
  // The owner is forgotten together with its handlers, so no manager takes itself for the holder
  // afterwards.
  _hooked = {};
}

void AudioManager::Awake() {
  // The newest manager takes the hooks. They hold it weakly, so a copy of a handler kept elsewhere
  // never reaches a dead manager.
  engine::Ref<AudioManager> self(this);
  PlaySFXAudioEvent = [self](AudioType type, const engine::AudioClipPtr& clip) -> AudioUnit* {
    AudioManager* m = self.get();
    return m ? m->PlaySFXAudio(type, clip) : nullptr;
  };
  PlayMusicAudioEvent = [self](const engine::AudioClipPtr& clip, bool loop, float in, float out) -> AudioUnit* {
    AudioManager* m = self.get();
    return m ? m->PlayMusicAudio(clip, loop, in, out) : nullptr;
  };
  UIAudioHooks::PlayMusicAudioEvent = [self](const MusicClip& clip, bool loop, float in, float out) -> IMusicUnit* {
    AudioManager* m = self.get();
    return m ? m->PlayMusicAudio(clip, loop, in, out) : nullptr;
  };
  _hooked = this;
  // Unlike the hooks above, these handlers capture the manager directly, so the ids are kept and
  // OnDestroy must remove them.
  _uiSfxHandler = PlayUISfxAudio.Add([this](UISfxType type) { PlayUISfx(type); });
  _setAudioHandler = SetAudioEvent.Add([this](AudioType type, float value) { SetAudio(type, value); });

  for (const AudioConfig& config : _configs) {
    // A type listed twice keeps its first entry; the scene data needs fixing, the game goes on.
    if (!_configurations.emplace(config.AudioType, config.Configuration).second)
      engine::DebugLog::Error("AudioManager: audio type " + AudioTypeName(config.AudioType) +
                              " is configured twice; the first configuration is used");
  }
  // Main is passed over as the mixer's own group, and groups that already exist are left as they
  // are.
  for (AudioType type : kAudioTypes)
    if (type != AudioType::Main && !_audioMixer->HasGroup(AudioTypeName(type)))
      _audioMixer->AddGroup(AudioTypeName(type));
  // A pool supplied by the scene keeps its own prefab; only the one made here gets the default
  // unit.
  if (!_pool) {
    _pool = node()->AddChild("AudioUnitPool")->AddComponent<AudioUnitPool>();
    _pool->_prefab = &AudioUnitPool::DefaultUnit;
  }
  // Comes last because the volumes are addressed to groups by name, and the loop above may only
  // just have added them.
  ReadPlayerSoundSetting();
}

void AudioManager::OnDestroy() {
  // Only the manager that holds the hooks silences them; an older one that a newer one replaced
  // leaves the newer one reachable. Nothing is handed back to an older one, whatever order they go in.
  if (_hooked.get() == this) SilenceHooks();
  PlayUISfxAudio.Remove(_uiSfxHandler);
  SetAudioEvent.Remove(_setAudioHandler);
}

float AudioManager::GetSoundSet(AudioType audioType) { return engine::Prefs::GetFloat(AudioTypeName(audioType), 0.8f); }

float AudioManager::GetSoundValue(float value) const {
  // With the default limits of -80 and 0, a volume of 0.8 becomes -16 dB, and 1.5 is clamped to 0
  // dB.
  return engine::Lerp(_minLoudness, _maxLoudness, engine::Clamp01(value));
}

void AudioManager::ReadPlayerSoundSetting() {
  for (AudioType type : {AudioType::Music, AudioType::UISFX})
    _audioMixer->SetFloat(AudioTypeName(type), GetSoundValue(GetSoundSet(type)));
}

void AudioManager::SetAudio(AudioType audioType, float value) {
  // NaN has no place in the range, so it is dropped before it can reach the mixer or be stored.
  if (std::isnan(value)) return;
  const std::string name = AudioTypeName(audioType);
  // The name serves as both mixer parameter and prefs key, so a type without one has nowhere to
  // go.
  if (name.empty()) return;
  // The two stores use different units: for 0.5 the mixer gets -40 dB by default while the prefs
  // keep 0.5.
  _audioMixer->SetFloat(name, GetSoundValue(value));
  engine::Prefs::SetFloat(name, engine::Clamp01(value));
  engine::Prefs::Save();
}

const AudioConfigurationSO* AudioManager::Configuration(AudioType audioType) const {
  // Null covers both a type without an entry and an entry whose pointer is empty. The map keeps
  // ownership of what is returned.
  auto it = _configurations.find(audioType);
  return it == _configurations.end() ? nullptr : it->second.get();
}

AudioUnit* AudioManager::TakeUnit(AudioType audioType) {
  // The unit may have served another type before, so one of the two branches below always rewrites
  // its settings before a caller plays it.
  AudioUnit* unit = _pool->GetChild();
  unit->node()->SetParent(node());  // a playing unit lives with the manager until someone moves it
  if (const AudioConfigurationSO* config = Configuration(audioType)) {
    config->ApplyTo(*unit->Source());
  } else {
    // Not configured: plain settings in the type's group, nothing left over from the unit's last use.
    AudioConfigurationSO plain;
    // Only the group is set by hand; the remaining values are the defaults of the configuration
    // class.
    plain.OutputAudioMixerGroup = AudioTypeName(audioType);
    plain.ApplyTo(*unit->Source());
  }
  return unit;
}

AudioUnit* AudioManager::PlaySFXAudio(AudioType audioType, const engine::AudioClipPtr& audioClip) {
  AudioUnit* unit = TakeUnit(audioType);
  unit->PlayAudioClip(audioClip, false);
  return unit;
}

AudioUnit* AudioManager::PlayMusicAudio(const engine::AudioClipPtr& audioClip, bool isLoop, float fadeInTime,
                                        float /*fadeOutTime*/) {
  // Music always uses the Music type's settings, and the fade-out time plays no part at this
  // point.
  AudioUnit* unit = TakeUnit(AudioType::Music);
  unit->MusicFadeIn(audioClip, isLoop, fadeInTime, 0);
  return unit;
}

void AudioManager::PlayUISfx(UISfxType uiSfxType) {
  // Both helpers test the clip first, so an unset one neither takes a unit from the pool nor
  // starts a routine.
  auto now = [this](const LazyClip& clip) {
    if (clip) PlaySFXAudio(AudioType::UISFX, clip);
  };
  auto later = [this](const LazyClip& clip) {
    if (clip) StartRoutine(DelayAfterFramePlay(AudioType::UISFX, clip));
  };
  switch (uiSfxType) {
    case UISfxType::ButtonClick:
      return now(_clickButtonClip);
    case UISfxType::PageBackEvent:
      return now(_backClip);
    case UISfxType::DestroyTileActor:
      return now(_destroyTileClip);
    case UISfxType::TileMerge:
      return now(_tileMergeClip);
    case UISfxType::ClickDestroyAndStepBackAndRestart:
      return later(_destroyAndBackButtonClip);
    case UISfxType::UnlockAchievement:
      return later(_unlockAchievementClip);
  }
}

// The clip is taken by value so that the suspended routine holds its own reference across the
// frames; a reference parameter could dangle by the time it resumes.
engine::Routine AudioManager::DelayAfterFramePlay(AudioType audioType, engine::AudioClipPtr audioClip) {
  // One wait ends with the current frame when the routine starts before that frame's end, and the
  // second adds one whole frame more.
  co_await _frameWait;
  co_await _frameWait;
  PlaySFXAudio(audioType, audioClip);
}
