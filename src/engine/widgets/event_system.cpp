#include "engine/widgets/event_system.h"

#include <vector>

#include "engine/core/globals.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

namespace engine {

namespace {

enum class PointerAction { Down, Move, Up, Wheel };

struct QueuedPointer {
  PointerAction action;
  Vec2 position;
  float notches = 0;  // Wheel only
};

struct PointerState {
  std::vector<QueuedPointer> queue;
  bool downThisFrame = false;
  bool touched = false;
  bool down = false;
  bool dragging = false;
  bool clickable = false;  // still a click if released over the same control
  Vec2 position, pressPosition;
  Ref<Component> downHandler, clickHandler, dragHandler;
};

PointerState& State() {
  static PointerState state;
  return state;
}

bool BlocksRaycasts(const Node* n) {
  auto* g = n->GetComponent<CanvasGroup>();
  return !g || !g->enabled() || g->blocksRaycasts;
}

// Reverse drawing order: the first hit found is the topmost.
Node* HitIn(Node* n, Vec2 p) {
  if (!n->activeSelf() || !BlocksRaycasts(n)) return nullptr;
  const auto* scroll = n->GetComponent<ScrollRect>();
  // A scroll view shows (and takes hits on) its content only inside its own rectangle.
  if (!scroll || !scroll->isActiveAndEnabled() || n->rect().WorldRect().Contains(p)) {
    const auto& kids = n->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (Node* hit = HitIn(it->get(), p)) return hit;
  }
  const auto& comps = n->components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (g && g->raycastTarget && g->isActiveAndEnabled() && g->Contains(p)) return n;
  }
  return nullptr;
}

// The first live component implementing I on the node or its parents.
template <class I>
Component* FindHandler(Node* from) {
  for (Node* n = from; n; n = n->parent())
    for (auto& c : n->components())
      if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return c.get();
  return nullptr;
}

template <class I>
I* As(const Ref<Component>& ref) {
  Component* c = ref.get();
  return c && c->isActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

PointerEventData EventAt(const PointerState& s, Vec2 p) { return {p, p - s.position, s.pressPosition}; }

void HandleDown(PointerState& s, Vec2 p) {
  s.downThisFrame = true;
  s.down = true;
  s.dragging = false;
  s.position = s.pressPosition = p;
  Node* hit = EventSystem::RaycastTop(p);
  // A hit under a non-interactable group is swallowed: it blocks what lies beneath and does nothing.
  bool live = hit && CanvasGroup::InteractableAt(hit);
  s.downHandler = live ? FindHandler<IPointerDownHandler>(hit) : nullptr;
  s.clickHandler = live ? FindHandler<IPointerClickHandler>(hit) : nullptr;
  s.dragHandler = live ? FindHandler<IDragHandler>(hit) : nullptr;
  s.clickable = s.clickHandler.get() != nullptr;
  if (auto* h = As<IPointerDownHandler>(s.downHandler)) h->OnPointerDown(EventAt(s, p));
}

void HandleMove(PointerState& s, Vec2 p) {
  if (!s.down) {
    s.position = p;
    return;
  }
  auto* drag = As<IDragHandler>(s.dragHandler);
  if (drag && !s.dragging) {
    Vec2 d = p - s.pressPosition;
    if (d.x * d.x + d.y * d.y >= EventSystem::kDragThreshold * EventSystem::kDragThreshold) {
      s.dragging = true;
      s.clickable = false;  // a drag is never also a click
      PointerEventData e = EventAt(s, p);
      drag->OnBeginDrag(e);
      drag = As<IDragHandler>(s.dragHandler);  // the handler may have gone away
      if (drag) drag->OnDrag(e);
    }
  } else if (drag) {
    drag->OnDrag(EventAt(s, p));
  }
  s.position = p;
}

void HandleUp(PointerState& s, Vec2 p) {
  if (!s.down) return;
  if (!(p == s.position)) HandleMove(s, p);
  PointerEventData e = EventAt(s, p);
  s.down = false;
  if (auto* h = As<IPointerUpHandler>(s.downHandler)) h->OnPointerUp(e);
  if (s.dragging) {
    if (auto* drag = As<IDragHandler>(s.dragHandler)) drag->OnEndDrag(e);
  } else if (s.clickable) {
    // A click only when released over the same control that was pressed.
    Node* hit = EventSystem::RaycastTop(p);
    Component* target = s.clickHandler.get();
    if (hit && target && CanvasGroup::InteractableAt(hit) && FindHandler<IPointerClickHandler>(hit) == target)
      if (auto* h = As<IPointerClickHandler>(s.clickHandler)) h->OnPointerClick(e);
  }
  s.dragging = false;
  s.downHandler = s.clickHandler = s.dragHandler = nullptr;
}

// A wheel turn: a whole drag of the handler under the pointer, in one go. Wheel down shows what
// lies further down, as a finger pushing the list up does.
void HandleWheel(const PointerState& s, Vec2 p, float notches) {
  if (s.down) return;
  Node* hit = EventSystem::RaycastTop(p);
  if (!hit || !CanvasGroup::InteractableAt(hit)) return;
  const Ref<Component> handler = FindHandler<IDragHandler>(hit);
  const Vec2 to = p + Vec2{0, -notches * EventSystem::kWheelStep};
  if (auto* drag = As<IDragHandler>(handler)) drag->OnBeginDrag({p, {0, 0}, p});
  if (auto* drag = As<IDragHandler>(handler)) drag->OnDrag({to, to - p, p});
  if (auto* drag = As<IDragHandler>(handler)) drag->OnEndDrag({to, {0, 0}, p});
}

}  // namespace

void EventSystem::Wheel(Vec2 p, float notches) { State().queue.push_back({PointerAction::Wheel, p, notches}); }

void EventSystem::PointerDown(Vec2 p) { State().queue.push_back({PointerAction::Down, p}); }
void EventSystem::PointerMove(Vec2 p) { State().queue.push_back({PointerAction::Move, p}); }
void EventSystem::PointerUp(Vec2 p) { State().queue.push_back({PointerAction::Up, p}); }

void EventSystem::Tap(Vec2 p) {
  PointerDown(p);
  PointerUp(p);
}

bool EventSystem::pointerDownThisFrame() { return State().downThisFrame; }
void EventSystem::NoteTouch() { State().touched = true; }
bool EventSystem::touchScreen() { return State().touched; }

Node* EventSystem::RaycastTop(Vec2 p) {
  if (!Runtime::Exists()) return nullptr;
  const std::vector<Node*> roots = Runtime::Current().scenes().RootsInDrawOrder();
  for (auto r = roots.rbegin(); r != roots.rend(); ++r)
    if (Node* hit = HitIn(*r, p)) return hit;
  return nullptr;
}

void EventSystem::Dispatch() {
  PointerState& s = State();
  s.downThisFrame = false;
  // Handlers may queue more pointer events (a test tapping from a click): they wait for the next frame.
  std::vector<QueuedPointer> events;
  events.swap(s.queue);
  for (const auto& ev : events) switch (ev.action) {
      case PointerAction::Down:
        if (s.down) HandleUp(s, s.position);  // a lost release: end the old press first
        HandleDown(s, ev.position);
        break;
      case PointerAction::Move: HandleMove(s, ev.position); break;
      case PointerAction::Up: HandleUp(s, ev.position); break;
      case PointerAction::Wheel: HandleWheel(s, ev.position, ev.notches); break;
    }
}

void EventSystem::Reset() { State() = PointerState{}; }

namespace {
const bool g_joinsReset = Globals::OnReset([] {
  EventSystem::Reset();
  Keyboard::onKeyDown().RemoveAll();
  Keyboard::onText().RemoveAll();
});
}  // namespace

Event<Key>& Keyboard::onKeyDown() {
  static Event<Key> event;
  return event;
}

Event<std::string>& Keyboard::onText() {
  static Event<std::string> event;
  return event;
}

}  // namespace engine
