/*
 * Measures and draws a text widget through whichever TextMetrics is current. The measuring methods
 * start from style(), which carries the unscaled font size, and replace that size with the scaled
 * or the fitted one. Drawing uses the size found by the search in drawnFontSize, while the
 * preferred sizes and the line breaks use the full scaled size, so the two differ once a text has
 * been shrunk.
 */
#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/graphic.h"

namespace engine {

namespace {
Vec2 BoxSizeOf(const Node* n) {
  const Rect r = n->rect().rect();
  return {r.width, r.height};
}
int Scaled(int size) { return static_cast<int>(std::lround(static_cast<float>(size) * Text::sizeScale)); }
}  // namespace

bool Text::FitsAt(int size) const {
  TextStyle s = style();
  s.fontSize = size;
  const Vec2 box = BoxSizeOf(node());
  const Vec2 need = TextMetrics::Current().Measure(text, s, wrap ? box.x : 0);
  constexpr float kSlack = 0.5f;  // rounding of the layout, not an overflow
  return need.x <= box.x + kSlack && need.y <= box.y + kSlack;
}

int Text::drawnFontSize() const {
  const int largest = Scaled(fontSize);
  // The minimum is not multiplied by sizeScale. With fontSize 30, sizeScale 1.2 and no minimum,
  // largest is 36 and smallest 30, so enlarged text may shrink back to its plain size.
  const int smallest = std::min(largest, minFontSize > 0 ? minFontSize : fontSize);
  const Vec2 box = BoxSizeOf(node());
  if (largest == smallest || text.empty() || box.x <= 0 || box.y <= 0) return largest;
  const TextMetrics* metrics = &TextMetrics::Current();
  Fitted& f = _fitted;
  if (f.size > 0 && f.fontSize == fontSize && f.minFontSize == minFontSize && f.scale == sizeScale && f.box == box &&
      f.wrap == wrap && f.bold == bold && f.lineSpacing == lineSpacing && f.metrics == metrics && f.text == text)
    return f.size;
  // Larger text needs more room, so the sizes that fit run from `smallest` up to some bound.
  int lo = smallest, hi = largest;
  if (FitsAt(hi)) {
    lo = hi;
  } else {
    // Here hi is known not to fit. From 20 and 28 the first probe is 24, then 26 or 22, until the
    // two are one apart. The starting `smallest` is not probed, so it is returned even if it
    // overflows.
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      (FitsAt(mid) ? lo : hi) = mid;
    }
  }
  f = {text, fontSize, minFontSize, sizeScale, box, wrap, bold, lineSpacing, metrics, lo};
  return lo;
}

// Tests the size that is really drawn, so false means that shrinking did not help.
bool Text::Fits() const { return text.empty() || FitsAt(drawnFontSize()); }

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

float Text::preferredWidth() const {
  TextStyle s = style();
  s.fontSize = Scaled(fontSize);
  return TextMetrics::Current().Measure(text, s, 0).x;
}

float Text::preferredHeight() const {
  TextStyle s = style();
  s.fontSize = Scaled(fontSize);
  return TextMetrics::Current().Measure(text, s, wrap ? node()->rect().rect().width : 0).y;
}

std::string Text::WithLineBreaks(const std::string& whole) const {
  TextStyle s = style();
  s.fontSize = Scaled(fontSize);
  const auto lines = TextMetrics::Current().Layout(whole, s, wrap ? node()->rect().rect().width : 0);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out.append(whole, lines[i].begin, lines[i].end - lines[i].begin);
  }
  return out;
}

void Text::Draw(Painter& painter, float alpha) {
  if (text.empty()) return;
  TextStyle s = style();
  s.fontSize = drawnFontSize();
  s.color = DrawColor(alpha);
  if (s.color.a < kMinVisibleAlpha) return;
  const RectTransform& rt = node()->rect();
  painter.DrawText(text, rt.WorldRect(), s, rt.WorldScale());
}

}  // namespace engine
