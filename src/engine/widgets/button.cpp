/*
 * Tracks a button's press and moves its target graphic's tint to the matching color. State changes
 * go through RefreshTint, which either sets the tint at once or starts a fade; Update then
 * advances the fade until it is done.
 */
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  _pressed = IsInteractable();
  RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  _pressed = false;
  RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

Color Button::StateColor() const { return !IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor; }

void Button::RefreshTint() {
  // A press is forgotten once the button stops being interactable, so it does not come back
  // looking pressed.
  if (!IsInteractable()) _pressed = false;
  if (!targetGraphic) return;
  const Color to = StateColor();
  if (!isActiveAndEnabled() || fadeDuration <= 0 || targetGraphic->tint == to) {
    targetGraphic->tint = to;
    _fadeTo = to;
    return;
  }
  if (updating() && _fadeTo == to) return;  // already heading there
  // Starts from the tint on screen, not the previous state's color, so releasing halfway through a
  // fade turns back without a jump.
  _fadeFrom = targetGraphic->tint;
  _fadeTo = to;
  _fadeElapsed = 0;
  SetUpdating(true);
}

void Button::OnEnable() {
  if (targetGraphic) targetGraphic->tint = _fadeTo = StateColor();
  SetUpdating(false);
}

void Button::OnDisable() { _pressed = false; }

void Button::Update() {
  _fadeElapsed += Time::deltaTime;
  const float t = Clamp01(_fadeElapsed / fadeDuration);
  if (targetGraphic) targetGraphic->tint = Lerp(_fadeFrom, _fadeTo, t);
  if (t >= 1 || !targetGraphic) SetUpdating(false);
}

}  // namespace engine
