// ComfortSet: the comfort settings of the settings panel — text size (100, 125, 150 %), reduced
// motion and the high-contrast theme — stored beside the volumes and applied at once.
#pragma once

#include <array>
#include <span>

#include "engine/core/component.h"

namespace engine {
class Button;
}

class ComfortSet : public engine::Component {
 public:
  static constexpr std::array<int, 3> kTextSizes = {100, 125, 150};  // percent
  static constexpr const char* kTextSizeKey = "TextSize";
  static constexpr const char* kReducedMotionKey = "ReducedMotion";
  static constexpr const char* kHighContrastKey = "HighContrast";

  // Scene references: one button per text size; off and on for the two switches.
  std::array<engine::Button*, 3> _textSizeButtons{};
  std::array<engine::Button*, 2> _motionButtons{};
  std::array<engine::Button*, 2> _contrastButtons{};

  void SetTextSize(int percent);
  void SetReducedMotion(bool on);
  void SetHighContrast(bool on);
  // Puts what the player chose into effect (nothing stored: 100 %, the system's motion setting,
  // the usual colours). The scenes call it as they are built, so every page opens as chosen.
  static void ApplyStored();
  // The stored text size (100 when none or an unknown value is stored).
  static int StoredTextSize();

 protected:
  // Binds the buttons and shows what is in effect.
  void Awake() override;
};

// A row of choices where the one in effect is shown pressed in and cannot be pressed again.
void MarkChosen(std::span<engine::Button* const> buttons, std::size_t chosen);
