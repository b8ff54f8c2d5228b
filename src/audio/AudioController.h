// AudioController: the game's own sound player — a music source, effect sources and the named clips
// the voyage rules and screens play. Its volumes are slider values stored under "BGM" and "Voice",
// from -1 (silence) to 0 (full); a source gets value + 1, so nothing stored means full volume.
#pragma once

#include <vector>

#include "audio/GameSounds.h"
#include "progression/data/GameSound.h"
#include "audio/LazyClip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/globals.h"

namespace engine {
class Slider;
}

class AudioController : public engine::Component {
 public:
  // The live player, from the moment it is created until it is destroyed.
  static inline AudioController* main = nullptr;
  static inline const bool _joinsReset = engine::Globals::OnReset([] { main = nullptr; });

  // Scene references.
  std::vector<engine::AudioSource*> 发声;  // effect players
  engine::AudioSource* 背景 = nullptr;     // music player
  engine::Slider* 背景音量 = nullptr;      // bound in the scene to 背景音调整()
  engine::Slider* 音效音量 = nullptr;      // bound in the scene to 效果音调整()

  // The named clips; each is synthesised the first time it plays.
  LazyClip 游戏背景音乐 = GameSounds::VoyageMusic;
  LazyClip 成就tips = GameSounds::Achievement;
  LazyClip 游戏按钮音效 = GameSounds::CardDraw;
  LazyClip UR卡音效 = GameSounds::RareCard;
  LazyClip 游戏失败音效 = GameSounds::Defeat;
  LazyClip 游戏成功音效 = GameSounds::Victory;
  LazyClip 游戏通用按钮 = GameSounds::SoftClick;
  LazyClip 返回类按钮 = GameSounds::BackClick;
  LazyClip 选择天赋bgm = GameSounds::TalentMusic;
  LazyClip 使用按钮 = GameSounds::UseConfirm;
  LazyClip 首页BGM = GameSounds::HomeMusic;  // no rule plays it
  LazyClip 报错音效 = GameSounds::ErrorBuzz;
  LazyClip 风暴debuff = GameSounds::Storm;
  LazyClip 疾病debuff = GameSounds::Disease;
  LazyClip 饥荒debuff = GameSounds::Famine;

  // On the first idle effect source; with every one busy, the first is cut off for it.
  void Play(const engine::AudioClipPtr& 声音);
  // At volume V on the first idle effect source; with every one busy, nothing plays.
  void Play(const engine::AudioClipPtr& 声音, float V);
  // The named clip a rule's record asks for (none for 无).
  void Play(音效 声音);
  // The music from the start with this clip.
  void 更换背景音(const engine::AudioClipPtr& 声音);
  void 背景音乐重新开始();
  // Store the slider's value (or the given one) and apply it.
  void 背景音调整();
  void 背景音调整(float 音量);
  void 效果音调整();
  void 效果音调整(float 音量);
  void 通用按钮使用();
  void 返回按钮使用();

 protected:
  void Awake() override;
  // The sliders show the stored volumes and the sources take them.
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyMusicVolume(float value);
  void ApplyEffectVolume(float value);
};
