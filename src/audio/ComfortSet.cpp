/*
 * Each choice passes through a setter that stores it, puts it into effect in a global of the
 * engine or the page look, and marks its button. At start-up Awake runs ApplyStored first, then
 * binds the buttons, and marks the rows last from the values now in effect. ApplyStored and
 * StoredTextSize need no instance, so they work without the panel.
 */
#include "audio/ComfortSet.h"

#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/look/PageLook.h"

namespace {

// Writes only on a change, but a missing key counts as one: choosing "off" with nothing stored
// still writes 0, and ApplyStored then finds the key and overrides the system's motion setting.
void StoreInt(const char* key, int value) {
  if (!engine::Prefs::HasKey(key) || engine::Prefs::GetInt(key, 0) != value) engine::Prefs::SetInt(key, value);
}

}  // namespace

void MarkChosen(std::span<engine::Button* const> buttons, std::size_t chosen) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->interactable = i != chosen;
}

int ComfortSet::StoredTextSize() {
  const int stored = engine::Prefs::GetInt(kTextSizeKey, 100);
  for (int size : kTextSizes)
    if (size == stored) return size;
  return 100;
}

void ComfortSet::ApplyStored() {
  engine::Text::sizeScale = static_cast<float>(StoredTextSize()) / 100;
  if (engine::Prefs::HasKey(kReducedMotionKey))
    engine::Time::reducedMotion = engine::Prefs::GetInt(kReducedMotionKey, 0) != 0;
  look::SetHighContrast(engine::Prefs::GetInt(kHighContrastKey, 0) != 0);
}

void ComfortSet::Awake() {
  ApplyStored();
  for (std::size_t i = 0; i < _textSizeButtons.size(); ++i)
    if (_textSizeButtons[i]) _textSizeButtons[i]->onClick.Add([this, i] { SetTextSize(kTextSizes[i]); });
  for (std::size_t i = 0; i < 2; ++i) {
    if (_motionButtons[i]) _motionButtons[i]->onClick.Add([this, i] { SetReducedMotion(i == 1); });
    if (_contrastButtons[i]) _contrastButtons[i]->onClick.Add([this, i] { SetHighContrast(i == 1); });
  }
  // StoredTextSize returns a member of kTextSizes even for a stored 110 (it gives 100), so one
  // button is marked.
  for (std::size_t i = 0; i < kTextSizes.size(); ++i)
    if (kTextSizes[i] == StoredTextSize()) MarkChosen(_textSizeButtons, i);
  MarkChosen(_motionButtons, engine::Time::reducedMotion ? 1 : 0);
  MarkChosen(_contrastButtons, look::HighContrast() ? 1 : 0);
}

void ComfortSet::SetTextSize(int percent) {
  for (std::size_t i = 0; i < kTextSizes.size(); ++i) {
    // A size outside kTextSizes matches nothing, so nothing is stored or applied.
    if (kTextSizes[i] != percent) continue;
    StoreInt(kTextSizeKey, percent);
    engine::Text::sizeScale = static_cast<float>(percent) / 100;
    MarkChosen(_textSizeButtons, i);
  }
}

void ComfortSet::SetReducedMotion(bool on) {
  StoreInt(kReducedMotionKey, on ? 1 : 0);
  engine::Time::reducedMotion = on;
  MarkChosen(_motionButtons, on ? 1 : 0);
}

void ComfortSet::SetHighContrast(bool on) {
  StoreInt(kHighContrastKey, on ? 1 : 0);
  look::SetHighContrast(on);
  MarkChosen(_contrastButtons, on ? 1 : 0);
}
