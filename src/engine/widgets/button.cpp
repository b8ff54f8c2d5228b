#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) { _pressed = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Update() {
  if (!targetGraphic) return;
  const bool usable = IsInteractable();
  if (!usable) _pressed = false;
  targetGraphic->tint = !usable ? disabledColor : _pressed ? pressedColor : normalColor;
}

}  // namespace engine
