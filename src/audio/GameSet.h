// GameSet: the settings on the settings panel — music and effect volume sliders stored by the audio
// manager, the version line, buttons for the privacy policy and the user agreement. GameSetting is
// set while the panel is fully shown, so those pages close back onto it, not the agreement page.
#pragma once

#include <array>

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
  engine::Node* _keysLine = nullptr;  // the keyboard's keys: left out on a touch screen
  // The animation-speed choices 1×, 2×, 4× (the chosen one is shown pressed in, not pressable).
  std::array<engine::Button*, 3> _speedButtons{};
  static constexpr std::array<int, 3> kSpeeds = {1, 2, 4};
  static constexpr const char* kSpeedKey = "AnimationSpeed";

  // Fades, card displays and day transitions run this much faster; stored with the settings.
  // Rule timings (energy refill, the day's second half) do not change.
  void SetAnimationSpeed(int speed);
  // The stored speed (1 when none or an unknown value is stored).
  static int StoredAnimationSpeed();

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
  // The back button only shows during a game (nothing sets GameState::IsGaming, so it stays hidden);
  // the keys line only where a finger has not touched the screen.
  void OnEnable() override;
};
