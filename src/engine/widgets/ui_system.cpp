/*
 * Hooks pointer dispatch into a runtime's frame and paints the scene trees recursively. The group
 * alpha is passed down by value, so a group fades its own subtree and leaves its siblings alone.
 */
#include "engine/widgets/ui_system.h"

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"

namespace engine {

namespace {

void DrawNode(const Node& n, Painter& painter, float alpha) {
  if (!n.activeSelf()) return;
  const ScrollRect* scroll = nullptr;
  // Alphas are gathered before any graphic draws, so a CanvasGroup counts for this node's graphics
  // wherever it stands in the component list.
  for (auto& c : n.components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) alpha *= g->alpha;
    else if (auto* s = dynamic_cast<const ScrollRect*>(c.get())) scroll = s;
  }
  if (alpha < kMinVisibleAlpha) return;  // nothing below an invisible group shows
  for (auto& c : n.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) g->Draw(painter, alpha);
  if (n.children().empty()) return;
  // Pushed after the node's own graphics, so the clip cuts only the children. Each push needs the
  // pop below, or later siblings would be clipped too.
  if (scroll) painter.PushClip(n.rect().WorldRect());
  for (auto& child : n.children()) DrawNode(*child, painter, alpha);
  if (scroll) painter.PopClip();
}

}  // namespace

int UiSystem::Install(Runtime& runtime) {
  EventSystem::Reset();
  return runtime.AddHook(FramePhase::Pointer, [] { EventSystem::Dispatch(); });
}

void UiSystem::Draw(const SceneManager& scenes, Painter& painter) {
  ColourMapPainter themed(painter, colourMap);
  Painter& target = colourMap ? static_cast<Painter&>(themed) : painter;
  for (Node* root : scenes.RootsInDrawOrder()) DrawNode(*root, target, 1);
}

}  // namespace engine
