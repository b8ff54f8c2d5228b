#include "ui/focus/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/runtime.h"
#include "engine/platform/announcer.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "ui/look/PageLook.h"

namespace {

using engine::Component;
using engine::Node;
using engine::Vec2;

bool IsControl(const Component* c) {
  if (auto* b = dynamic_cast<const engine::Button*>(c)) return b->isActiveAndEnabled() && b->IsInteractable();
  if (auto* t = dynamic_cast<const engine::Toggle*>(c)) return t->isActiveAndEnabled() && t->IsInteractable();
  if (auto* s = dynamic_cast<const engine::Slider*>(c)) return s->isActiveAndEnabled() && s->IsInteractable();
  return false;
}

// The first control on the node or its parents: the one a tap on `hit` would press.
Component* ControlAt(Node* hit) {
  for (Node* n = hit; n; n = n->parent())
    for (auto& c : n->components())
      if (dynamic_cast<engine::Button*>(c.get()) || dynamic_cast<engine::Toggle*>(c.get()) ||
          dynamic_cast<engine::Slider*>(c.get()))
        return c->isActiveAndEnabled() ? c.get() : nullptr;
  return nullptr;
}

Vec2 Middle(const Component* c) { return c->node()->rect().WorldRect().center(); }

bool TapReaches(Component* control) {
  const Vec2 p = Middle(control);
  if (!engine::Canvas::Bounds().Contains(p)) return false;
  Node* hit = engine::EventSystem::RaycastTop(p);
  return hit && engine::CanvasGroup::InteractableAt(hit) && ControlAt(hit) == control;
}

void Collect(Node* n, std::vector<Component*>& out) {
  if (!n->activeSelf()) return;
  for (auto& c : n->components())
    if (IsControl(c.get()) && TapReaches(c.get())) out.push_back(c.get());
  for (auto& child : n->children()) Collect(child.get(), out);
}

// Rows of reading order: controls whose middles lie within this height of each other share one.
constexpr float kRowSlack = 40;

// A tenth of the slider's range a key, at least one step of a whole-number slider.
void Nudge(engine::Slider* s, int direction) {
  float step = (s->maxValue - s->minValue) / 10;
  if (s->wholeNumbers) step = std::max(1.0f, std::round(step));
  s->SetValue(s->value() + static_cast<float>(direction) * step);
}

void Press(Component* c) {
  if (auto* b = dynamic_cast<engine::Button*>(c)) b->Press();
  if (auto* t = dynamic_cast<engine::Toggle*>(c)) t->SetIsOn(!t->isOn());
}

}  // namespace

std::vector<Component*> KeyFocus::Reachable() {
  std::vector<Component*> out;
  if (!engine::Runtime::Exists()) return out;
  for (Node* root : engine::Runtime::Current().scenes().RootsInDrawOrder()) Collect(root, out);
  std::stable_sort(out.begin(), out.end(), [](const Component* a, const Component* b) {
    const Vec2 pa = Middle(a), pb = Middle(b);
    if (std::abs(pa.y - pb.y) > kRowSlack) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return out;
}

Component* KeyFocus::ReachableDefault() {
  Component* found = nullptr;
  if (!engine::Runtime::Exists()) return nullptr;
  // Later roots draw on top; a default a tap cannot reach is covered and does not count.
  for (Component* c : Reachable())
    if (c->node()->GetComponent<FocusDefault>()) found = c;
  return found;
}

Component* KeyFocus::focused() const {
  Component* c = _focused.get();
  return c && IsControl(c) && TapReaches(c) ? c : nullptr;
}

void KeyFocus::FocusOn(Component* control) {
  if (control && control != _focused.get())  // a screen reader says where the focus went
    if (auto* label = control->node()->GetComponentInChildren<engine::Text>()) engine::Announcer::Say(label->text);
  // Leaving a control an overlay now covers: the focus comes back to it when the overlay goes
  // (the first one covered, beneath any overlay opened from the overlay).
  if (comesBack && _focused && control != _focused.get() && !focused() && !_covered) _covered = _focused;
  _focused = control;
  _shown = control != nullptr;
}

void KeyFocus::Move(Direction d) {
  const std::vector<Component*> all = Reachable();
  Component* from = focused();
  if (!from || !_shown) {
    Component* start = from ? from : ReachableDefault();
    FocusOn(start ? start : (all.empty() ? nullptr : all.front()));
    return;
  }
  const Vec2 at = Middle(from);
  const Vec2 way = d == Direction::Up     ? Vec2{0, 1}
                   : d == Direction::Down ? Vec2{0, -1}
                   : d == Direction::Left ? Vec2{-1, 0}
                                          : Vec2{1, 0};
  const bool upDown = way.x == 0;
  const engine::Rect a = from->node()->rect().WorldRect();
  Component* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Component* c : all) {
    if (c == from) continue;
    const Vec2 delta = Middle(c) - at;
    const float along = delta.x * way.x + delta.y * way.y;
    if (along <= 1) continue;
    // How far to the side it lies: the gap between the two edges facing each other across the
    // way (none when a wide control lies straight ahead, whatever its middle), then its middle.
    const engine::Rect b = c->node()->rect().WorldRect();
    const float lowA = upDown ? a.x : a.y, highA = lowA + (upDown ? a.width : a.height);
    const float lowB = upDown ? b.x : b.y, highB = lowB + (upDown ? b.width : b.height);
    const float gap = std::max(0.0f, std::max(lowA, lowB) - std::min(highA, highB));
    const float across = std::abs(delta.x * way.y - delta.y * way.x);
    // Straight ahead wins over a closer control far to the side.
    const float score = along + 2 * gap + across / 4;
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  if (best) FocusOn(best);
}

void KeyFocus::Step(bool backwards) {
  const std::vector<Component*> all = Reachable();
  if (all.empty()) return;
  Component* from = _shown ? focused() : nullptr;
  auto it = std::find(all.begin(), all.end(), from);
  if (it == all.end()) {
    Component* start = ReachableDefault();
    FocusOn(start ? start : all.front());
    return;
  }
  const auto i = static_cast<std::size_t>(it - all.begin());
  const std::size_t n = all.size();
  FocusOn(all[backwards ? (i + n - 1) % n : (i + 1) % n]);
}

bool KeyFocus::Navigate(engine::Key k) {
  // Left and right turn a focused slider; up and down leave it.
  if (auto* slider = dynamic_cast<engine::Slider*>(_shown ? focused() : nullptr)) {
    if (k == engine::Key::Left || k == engine::Key::Right) {
      Nudge(slider, k == engine::Key::Left ? -1 : 1);
      return true;
    }
  }
  switch (k) {
    case engine::Key::Up: Move(Direction::Up); return true;
    case engine::Key::Down: Move(Direction::Down); return true;
    case engine::Key::Left: Move(Direction::Left); return true;
    case engine::Key::Right: Move(Direction::Right); return true;
    case engine::Key::Tab: Step(false); return true;
    default: return false;
  }
}

bool KeyFocus::Press() {
  Component* target = _shown ? focused() : nullptr;
  if (!target) target = ReachableDefault();
  if (!target) return false;
  ::Press(target);
  return true;
}

void KeyFocus::Update() {
  if (engine::EventSystem::pointerDownThisFrame()) {
    _shown = false;
    _covered = nullptr;
  }
  Component* covered = _covered.get();
  if (covered && !focused() && IsControl(covered) && TapReaches(covered)) {
    _focused = covered;
    _covered = nullptr;
  }
}

void KeyFocus::Draw(engine::Painter& painter, float alpha) {
  if (!_shown) return;
  const Component* c = focused();
  if (!c) return;
  const engine::Rect r = c->node()->rect().WorldRect();
  // A bright line inside a dark one reads on the sea, on parchment and on the accent alike; four
  // bars each, so the ring frames the control without hiding it.
  auto frame = [&](float gap, float width, engine::Color colour) {
    colour.a *= alpha;
    const engine::Rect f{r.x - gap, r.y - gap, r.width + 2 * gap, r.height + 2 * gap};
    painter.FillRect({f.x, f.y + f.height - width, f.width, width}, colour);
    painter.FillRect({f.x, f.y, f.width, width}, colour);
    painter.FillRect({f.x, f.y, width, f.height}, colour);
    painter.FillRect({f.x + f.width - width, f.y, width, f.height}, colour);
  };
  frame(18, 14, look::kAbyss);
  frame(14, 6, look::kFocusRing);
}
