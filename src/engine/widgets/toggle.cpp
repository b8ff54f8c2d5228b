/*
 * Holds an on/off state, flipped by clicks while interactable, and shows it by enabling or
 * disabling a graphic.
 */
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

namespace engine {

void Toggle::Start() { Apply(); }

bool Toggle::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

void Toggle::SetIsOn(bool on) {
  // Setting the same state again raises no event and leaves the graphic untouched.
  if (on == _isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  Apply();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Apply() {
  if (graphic) graphic->SetEnabled(_isOn);
}

}  // namespace engine
