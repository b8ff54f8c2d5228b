/*
 * Keeps the shown overlays in one static list whose last entry answers keys and veil taps.
 * Enabling an overlay appends it; disabling or destroying it takes it out, and so does dismissing
 * it unless staysOpen is set. OverlayKeys offers a key to that list before the focus.
 */
#include "ui/effects/KeyDismiss.h"

#include <algorithm>
#include <vector>

#include "engine/core/globals.h"
#include "engine/core/node.h"
#include "ui/focus/KeyFocus.h"

namespace {

std::vector<KeyDismiss*>& Shown() {
  static std::vector<KeyDismiss*> shown;  // in the order they were shown
  return shown;
}

void Forget(KeyDismiss* k) { std::erase(Shown(), k); }

const bool g_joinsReset = engine::Globals::OnReset([] { Shown().clear(); });

}  // namespace

KeyDismiss::~KeyDismiss() { Forget(this); }

KeyDismiss* KeyDismiss::Topmost() { return Shown().empty() ? nullptr : Shown().back(); }

void KeyDismiss::Dismiss() {
  // Leaving the list before close runs means a second Esc during a closing animation goes to the
  // overlay beneath and does not run close twice.
  if (!staysOpen) Forget(this);
  if (close) close();
}

void KeyDismiss::OnEnable() {
  // Removing first keeps one entry per overlay: with A, B listed, enabling A again gives B, A.
  Forget(this);
  Shown().push_back(this);
}

void KeyDismiss::OnDisable() { Forget(this); }

void DismissOnTap::OnPointerClick(const engine::PointerEventData&) {
  if (target && KeyDismiss::Topmost() == target) target->Dismiss();
}

bool KeyDismiss::TakeKey(engine::Key k) {
  KeyDismiss* top = Topmost();
  if (!top) return false;
  const bool confirm = k == engine::Key::Enter || k == engine::Key::Space;
  if (k == engine::Key::Escape || (top->confirmKeysToo && confirm)) {
    top->Dismiss();
    return true;
  }
  // A page key moves the view's height less 120, so a view 600 high scrolls by 480 and keeps some
  // text in sight.
  return top->scrolls && ScrollByKey(top->scrolls, k, 240, top->scrolls->rect().WorldRect().height - 120);
}

bool ScrollByKey(engine::Node* view, engine::Key k, float step, float page) {
  float units = 0;
  switch (k) {
    case engine::Key::Up: units = step; break;
    case engine::Key::Down: units = -step; break;
    case engine::Key::PageUp: units = page; break;
    case engine::Key::PageDown: units = -page; break;
    default: return false;
  }
  engine::EventSystem::Wheel(view->rect().WorldRect().center(), units / engine::EventSystem::kWheelStep);
  return true;
}

void OverlayKeys::OnEnable() {
  _handler = engine::Keyboard::onKeyDown().Add([this](engine::Key k) {
    // Stopping once TakeKey returns true keeps an Enter that dismissed an overlay from also
    // pressing a control.
    if ((standsAside && standsAside()) || KeyDismiss::TakeKey(k) || !focus || focus->Navigate(k)) return;
    if (k == engine::Key::Enter || (k == engine::Key::Space && focus->ringShown())) focus->Press();
  });
}

void OverlayKeys::OnDisable() { engine::Keyboard::onKeyDown().Remove(_handler); }
