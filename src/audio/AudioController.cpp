/*
 * Plays effects on a fixed set of sources and music on a single one, with both volumes kept in the
 * prefs. Awake publishes the instance, then Start reads the stored volumes into sliders and
 * sources, so the prefs must be open by then. A slider change runs the other way: it is stored
 * first and then applied. Rules name a sound by enum value, which is mapped to a clip and handed
 * to the clip overload.
 */
#include "audio/AudioController.h"

#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"

namespace {
constexpr const char* kMusicKey = "BGM";
constexpr const char* kEffectKey = "Voice";
}  // namespace

void AudioController::Awake() { main = this; }

void AudioController::OnDestroy() {
  // Another controller may have taken over the pointer since, and clearing it then would hide the
  // live one.
  if (main == this) main = nullptr;
}

void AudioController::Start() {
  const float music = engine::Prefs::GetFloat(kMusicKey, 0);
  const float effects = engine::Prefs::GetFloat(kEffectKey, 0);
  // Set silently because the sliders are bound to the adjusting methods, which would write the
  // values just read straight back to the prefs.
  if (背景音量) 背景音量->SetValueWithoutNotify(music);
  if (音效音量) 音效音量->SetValueWithoutNotify(effects);
  ApplyMusicVolume(music);
  ApplyEffectVolume(effects);
}

void AudioController::Play(const engine::AudioClipPtr& 声音) {
  if (发声.empty()) return;
  // The fallback when the loop finds no idle source; the list is known not to be empty here.
  engine::AudioSource* target = 发声.front();
  for (engine::AudioSource* source : 发声)
    if (!source->isPlaying()) {
      target = source;
      break;
    }
  target->SetClip(声音);
  target->Play();
}

void AudioController::Play(const engine::AudioClipPtr& 声音, float V) {
  for (engine::AudioSource* source : 发声)
    if (!source->isPlaying()) {
      source->SetClip(声音);
      source->SetVolume(V);
      source->Play();
      return;
    }
}

void AudioController::更换背景音(const engine::AudioClipPtr& 声音) {
  if (!背景) return;
  背景->SetClip(声音);
  背景->Play();
}

void AudioController::背景音乐重新开始() {
  if (!背景) return;
  背景->Stop();
  背景->Play();
}

void AudioController::背景音调整() {
  if (背景音量) 背景音调整(背景音量->value());
}

void AudioController::背景音调整(float 音量) {
  engine::Prefs::SetFloat(kMusicKey, 音量);
  ApplyMusicVolume(音量);
}

void AudioController::效果音调整() {
  if (音效音量) 效果音调整(音效音量->value());
}

void AudioController::效果音调整(float 音量) {
  engine::Prefs::SetFloat(kEffectKey, 音量);
  ApplyEffectVolume(音量);
}

void AudioController::Play(音效 声音) {
  // Each label is an enum value, while the argument is the LazyClip member of the same name, which
  // converts to a clip and so selects the clip overload.
  switch (声音) {
    case 音效::无: return;
    case 音效::报错音效: Play(报错音效); return;
    case 音效::游戏按钮音效: Play(游戏按钮音效); return;
    case 音效::游戏通用按钮: Play(游戏通用按钮); return;
    case 音效::使用按钮: Play(使用按钮); return;
    case 音效::疾病debuff: Play(疾病debuff); return;
    case 音效::饥荒debuff: Play(饥荒debuff); return;
    case 音效::风暴debuff: Play(风暴debuff); return;
    case 音效::游戏成功音效: Play(游戏成功音效); return;
    case 音效::游戏失败音效: Play(游戏失败音效); return;
    case 音效::UR卡音效: Play(UR卡音效); return;
    case 音效::成就tips: Play(成就tips); return;
  }
}

void AudioController::通用按钮使用() { Play(游戏通用按钮); }

void AudioController::返回按钮使用() { Play(返回类按钮); }

// The sources clamp to 0..1, so a slider running from -1 to 0 goes from silence to full volume.
void AudioController::ApplyMusicVolume(float value) {
  if (背景) 背景->SetVolume(value + 1);
}

void AudioController::ApplyEffectVolume(float value) {
  // Reaches sources that are already playing too. A stored -0.25 gives each of them 0.75.
  for (engine::AudioSource* source : 发声) source->SetVolume(value + 1);
}
