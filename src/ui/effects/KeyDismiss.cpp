#include "ui/effects/KeyDismiss.h"

#include <algorithm>
#include <vector>

#include "engine/core/globals.h"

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
  if (!staysOpen) Forget(this);
  if (close) close();
}

void KeyDismiss::OnEnable() {
  Forget(this);
  Shown().push_back(this);
}

void KeyDismiss::OnDisable() { Forget(this); }

void DismissOnTap::OnPointerClick(const engine::PointerEventData&) {
  if (target && KeyDismiss::Topmost() == target) target->Dismiss();
}
