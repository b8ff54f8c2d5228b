/*
 * Recolours copies of triangles and text styles, then draws them on the target.
 */
#include "engine/widgets/colour_map_painter.h"

namespace engine {

void ColourMapPainter::FillTriangles(const std::vector<Vertex>& vertices) {
  // Assigning into the member reuses its capacity from earlier calls.
  _scratch.assign(vertices.begin(), vertices.end());
  for (Vertex& v : _scratch) v.color = _map(v.color);
  _target.FillTriangles(_scratch);
}

void ColourMapPainter::DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) {
  // The caller's style is const, so a copy is recoloured.
  TextStyle mapped = style;
  mapped.color = _map(style.color);
  _target.DrawText(utf8, box, mapped, scale);
}

}  // namespace engine
