// GameSet: the settings on the settings panel — music and effect volume sliders stored by the audio
// manager, the version line, buttons for the privacy policy and the user agreement. GameSetting is
// set while the panel is fully shown, so those pages close back onto it, not the agreement page.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class GameSet : public engine::Component {
 public:
  // Scene references; the sliders run from 0 to 1.
  engine::Slider* _musicSlider = nullptr;
  engine::Slider* _uiSfxSlider = nullptr;
  engine::Button* _backButton = nullptr;
  engine::Button* _privacyButton = nullptr;
  engine::Button* _userPrivacyButton = nullptr;
  engine::Text* _versionText = nullptr;

  // The sliders show the stored volumes (0.8 when none is stored).
  void ReadSetOrDefault();
  void SetMusic(float value);
  void SetUISfx(float value);
  void SetMainSfx(float value);
  // Show the privacy-policy or user-agreement page when the page manager has it.
  void OpenPrivacyWeb();
  void OpenUserPrivacy();
  // Nothing: this panel has no banner.
  void HideBanner() {}

 protected:
  // Reads the volumes, writes the version, binds the page buttons, follows the panel's state.
  void Awake() override;
  // From now on the sliders' changes are stored.
  void Start() override;
  // The back button only shows during a game (nothing sets GameState::IsGaming, so it stays hidden).
  void OnEnable() override;
};
