/*
 * Lists the places in the loaded scenes that take taps. TapTargets walks down from each root; Walk
 * asks IsControl whether a node handles pointers, and HitArea joins the rectangles of the graphics
 * that make up its tappable area. The result holds plain node pointers, so it is good only while
 * those nodes live.
 */
#include "engine/widgets/tap_targets.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"

namespace engine {

namespace {

bool IsControl(const Node& n) {
  for (auto& c : n.components()) {
    const Component* p = c.get();
    if (auto* slider = dynamic_cast<const Slider*>(p); slider && !slider->interactable) continue;  // a gauge
    if (dynamic_cast<const IPointerClickHandler*>(p) || dynamic_cast<const IPointerDownHandler*>(p) ||
        dynamic_cast<const IDragHandler*>(p))
      return true;
  }
  return false;
}

void Include(Rect& box, bool& any, const Rect& r) {
  // The first rectangle replaces the box, because joining it to the empty starting one would
  // stretch the area to include that too.
  if (!any) {
    box = r;
    any = true;
    return;
  }
  const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
  const float x1 = std::max(box.x + box.width, r.x + r.width), y1 = std::max(box.y + box.height, r.y + r.height);
  box = {x0, y0, x1 - x0, y1 - y0};
}

// The raycast graphics of `n` and of its shown descendants that are not controls themselves.
void HitArea(const Node& n, Rect& box, bool& any) {
  for (auto& c : n.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
      Include(box, any, n.rect().WorldRect());
  for (auto& child : n.children())
    if (child->activeSelf() && !IsControl(*child)) HitArea(*child, box, any);
}

void Walk(const Node& n, const std::string& path, std::vector<TapTarget>& out) {
  if (IsControl(n)) {
    TapTarget t{&n, path, {}, n.activeInHierarchy()};
    bool any = false;
    HitArea(n, t.hit, any);
    if (any) out.push_back(t);  // no raycast graphic: nothing can tap it
  }
  // Children are walked even below a control or an inactive node: a nested control becomes a
  // target of its own, and hidden ones are listed with their active state.
  for (auto& child : n.children()) Walk(*child, path + "/" + child->name, out);
}

}  // namespace

std::vector<TapTarget> TapTargets(const SceneManager& scenes) {
  std::vector<TapTarget> out;
  for (auto& scene : scenes.loaded())
    for (auto& root : scene->roots()) Walk(*root, root->name, out);
  return out;
}

}  // namespace engine
