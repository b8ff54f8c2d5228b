/*
 * Connects the settings panel's controls to stored values. Awake fills the sliders, binds the
 * buttons and applies the stored speed; Start attaches the slider handlers, which pass each change
 * to AudioManager under its AudioType. OnEnable decides again at each showing which optional parts
 * are visible. Scene references may be null, and each is tested before use.
 */
#include "audio/GameSet.h"

#include "audio/AudioManager.h"
#include "audio/ComfortSet.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/YinsiShow.h"
#include "storage/ApplicationConst.h"
#include "ui/UIManager.h"
#include "ui/tools/GameState.h"

namespace {
// The panel this component sits in: on its own node or on one above.
设置界面* PanelOf(engine::Node* node) {
  for (; node; node = node->parent())
    if (auto* panel = node->GetComponent<设置界面>()) return panel;
  return nullptr;
}
}  // namespace

void GameSet::Awake() {
  ReadSetOrDefault();
  if (_versionText) _versionText->text = "游戏版本 : " + ApplicationConst::AppVersion();
  if (_privacyButton) _privacyButton->onClick.Add([this] { OpenPrivacyWeb(); });
  if (_userPrivacyButton) _userPrivacyButton->onClick.Add([this] { OpenUserPrivacy(); });
  // The handler captures nothing, so it does not depend on this component staying alive.
  if (设置界面* panel = PanelOf(node())) panel->ShowCloseAction.Add([](bool shown) { GameState::GameSetting = shown; });
  for (std::size_t i = 0; i < _speedButtons.size(); ++i) {
    if (_speedButtons[i]) _speedButtons[i]->onClick.Add([this, i] { SetAnimationSpeed(kSpeeds[i]); });
  }
  // Goes through the setter so that the button is marked too. An unknown stored value is replaced
  // on the way: with 3 stored, StoredAnimationSpeed gives 1, which differs from 3 and is written.
  SetAnimationSpeed(StoredAnimationSpeed());
}

int GameSet::StoredAnimationSpeed() {
  const int stored = engine::Prefs::GetInt(kSpeedKey, 1);
  for (int speed : kSpeeds) {
    if (speed == stored) return speed;
  }
  return 1;
}

void GameSet::SetAnimationSpeed(int speed) {
  engine::Time::presentationSpeed = static_cast<float>(speed);
  // With no key the read gives 1, so speed 1 is not written; a later read gives 1 either way.
  if (engine::Prefs::GetInt(kSpeedKey, 1) != speed) engine::Prefs::SetInt(kSpeedKey, speed);
  for (std::size_t i = 0; i < kSpeeds.size(); ++i)
    if (kSpeeds[i] == speed) MarkChosen(_speedButtons, i);
}

void GameSet::Start() {
  if (_musicSlider) _musicSlider->onValueChanged.Add([this](float v) { SetMusic(v); });
  if (_uiSfxSlider) _uiSfxSlider->onValueChanged.Add([this](float v) { SetUISfx(v); });
}

void GameSet::OnEnable() {
  if (_backButton) _backButton->node()->SetActive(GameState::IsGaming);
  if (_keysLine) _keysLine->SetActive(!engine::EventSystem::touchScreen());
}

void GameSet::ReadSetOrDefault() {
  // Set without notifying: once Start has attached the handlers, a plain set would send the value
  // just read back to AudioManager as a change.
  if (_musicSlider) _musicSlider->SetValueWithoutNotify(AudioManager::GetSoundSet(AudioType::Music));
  if (_uiSfxSlider) _uiSfxSlider->SetValueWithoutNotify(AudioManager::GetSoundSet(AudioType::UISFX));
}

void GameSet::SetMusic(float value) { AudioManager::SetAudioEvent(AudioType::Music, value); }

void GameSet::SetUISfx(float value) { AudioManager::SetAudioEvent(AudioType::UISFX, value); }

void GameSet::SetMainSfx(float value) { AudioManager::SetAudioEvent(AudioType::Main, value); }

void GameSet::OpenPrivacyWeb() {
  YinsiShow* page = nullptr;
  // TryGetUI fills `page`. The page's task is detached, so this click handler returns without
  // waiting for it.
  if (UIManager::I()->TryGetUI(page))
    page->ShowYinsi().Detach();
  else
    UIManager::LogMissingPage("YinsiShow", "show");
}

void GameSet::OpenUserPrivacy() {
  FuwuShow* page = nullptr;
  if (UIManager::I()->TryGetUI(page))
    page->ShowFuwu().Detach();
  else
    UIManager::LogMissingPage("FuwuShow", "show");
}
