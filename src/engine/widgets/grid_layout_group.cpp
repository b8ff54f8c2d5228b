/*
 * Places the active children in rows from the top left, and does so again only when an input has
 * changed. Update compares settings, width and active children with the snapshot from the last
 * layout, and Layout takes a new snapshot before positioning from it. A child moved by other code
 * goes unnoticed, because positions are not compared.
 */
#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"

namespace engine {

bool GridLayoutGroup::Unchanged() const {
  const Snapshot& s = _laidOut;
  if (!(s.cellSize == cellSize) || !(s.spacing == spacing) || s.constraintCount != constraintCount ||
      s.paddingLeft != paddingLeft || s.paddingTop != paddingTop || s.width != node()->rect().rect().width)
    return false;
  size_t k = 0;
  for (auto& child : node()->children()) {
    if (!child->activeSelf()) continue;
    if (k >= s.children.size() || s.children[k].get() != child.get()) return false;
    ++k;
  }
  // Catches active children lost from the end of the list.
  return k == s.children.size();
}

GridLayoutGroup::Snapshot GridLayoutGroup::Take() const {
  Snapshot s{{}, cellSize, spacing, constraintCount, paddingLeft, paddingTop, node()->rect().rect().width};
  for (auto& child : node()->children())
    if (child->activeSelf()) s.children.emplace_back(child.get());
  return s;
}

int GridLayoutGroup::Columns() const {
  if (constraintCount > 0) return constraintCount;
  // A row has one gap fewer than cells, hence the added spacing: unpadded width 320 with cells 100
  // and spacing 10 gives 330 / 110 = 3 columns.
  float room = node()->rect().rect().width - paddingLeft + spacing.x;
  return std::max(1, static_cast<int>(std::floor(room / (cellSize.x + spacing.x) + 0.001f)));
}

void GridLayoutGroup::Layout() {
  _laidOut = Take();
  const int columns = Columns();
  int index = 0;
  for (auto& ref : _laidOut.children) {
    RectTransform& rt = ref.get()->rect();
    int row = index / columns, col = index % columns;
    ++index;
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = cellSize;
    float left = paddingLeft + col * (cellSize.x + spacing.x);
    float top = paddingTop + row * (cellSize.y + spacing.y);
    // Offset to the pivot, with y negative going down: a 100-unit first cell, unpadded and
    // centrally pivoted, lands at (50, -50).
    rt.anchoredPosition = {left + rt.pivot.x * cellSize.x, -(top + (1 - rt.pivot.y) * cellSize.y)};
  }
}

Vec2 GridLayoutGroup::preferredSize() const {
  int active = 0;
  for (auto& child : node()->children()) active += child->activeSelf() ? 1 : 0;
  if (active == 0) return {paddingLeft, paddingTop};
  const int columns = std::min(Columns(), active);
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (active + Columns() - 1) / Columns();
  return {paddingLeft + columns * cellSize.x + (columns - 1) * spacing.x,
          paddingTop + rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::Update() {
  if (!Unchanged()) Layout();
}

}  // namespace engine
