#include "engine/core/node.h"
#include "engine/widgets/graphic.h"

namespace engine {

TextStyle Text::style() const {
  TextStyle s;
  s.fontSize = fontSize;
  s.color = color;
  s.hAlign = hAlign;
  s.vAlign = vAlign;
  s.wrap = wrap;
  s.bold = bold;
  s.lineSpacing = lineSpacing;
  return s;
}

float Text::preferredWidth() const { return TextMetrics::Current().Measure(text, style(), 0).x; }

float Text::preferredHeight() const {
  return TextMetrics::Current().Measure(text, style(), wrap ? node()->rect().rect().width : 0).y;
}

void Text::Draw(Painter& painter, float alpha) {
  if (text.empty()) return;
  TextStyle s = style();
  s.color = DrawColor(alpha);
  if (s.color.a < kMinVisibleAlpha) return;
  const RectTransform& rt = node()->rect();
  painter.DrawText(text, rt.WorldRect(), s, rt.WorldScale());
}

}  // namespace engine
