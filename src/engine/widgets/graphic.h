// Graphic, Image and Text: the drawable widgets. A graphic fills its node's rectangle; raycast
// targets take pointer events (see EventSystem).
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/globals.h"
#include "engine/core/math.h"
#include "engine/widgets/painter.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplies `color` while drawing; buttons set it for their pressed/disabled look.
  Color tint = Color::White();
  // color × tint with `alpha` (the canvas-group alpha) multiplied in: what a Draw should use.
  Color DrawColor(float alpha) const;
  // Draws the graphic; `alpha` is the product of the canvas-group alphas above it.
  virtual void Draw(Painter& painter, float alpha);
  // Whether a canvas point falls on the graphic (its rectangle, turned with the node).
  virtual bool Contains(Vec2 canvasPoint) const;
};

// A named picture made by code: draws itself into a quad of canvas space, tinted.
struct Sprite {
  std::string name;
  std::function<void(Painter&, const Rect& box, Color tint)> draw;
  explicit operator bool() const { return static_cast<bool>(draw); }
};

// The game registers its pictures by name; screens look them up.
class Sprites {
 public:
  static void Register(Sprite sprite);
  static const Sprite* Find(const std::string& name);
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Radial origin: where the fill starts.
  enum class Origin360 { Bottom, Right, Top, Left };

  Sprite sprite;  // none: a plain rectangle in `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, for Filled
  bool fillClockwise = true;
  Origin360 fillOrigin = Origin360::Top;
  float cornerRadius = 0;  // rounded corners of a plain rectangle

  void SetFillAmount(float v) { fillAmount = Clamp01(v); }
  void Draw(Painter& painter, float alpha) override;
};

class Text : public Graphic {
 public:
  // The player's text size (1, 1.25 or 1.5): every label's size is multiplied by it. A label whose
  // box cannot hold the larger text grows only as far as its box allows.
  static inline float sizeScale = 1;

  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 36;
  // Smallest size the label may shrink to so that its text fits its box; 0: never below fontSize.
  int minFontSize = 0;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
  float lineSpacing = 1.0f;

  // The size the label draws at: fontSize × sizeScale, stepped down while the text overflows its
  // rectangle, but never below minFontSize (or fontSize when that is 0).
  int drawnFontSize() const;
  // Whether the text at its drawn size fits the node's rectangle (wrapped to its width).
  bool Fits() const;
  // The style at fontSize (before sizeScale and fitting).
  TextStyle style() const;
  // Width of the text on one line (no wrapping) at fontSize × sizeScale, in the node's own units.
  float preferredWidth() const;
  // Height of the text at fontSize × sizeScale wrapped to the node's width.
  float preferredHeight() const;
  // `whole` with a '\n' at every line break this label makes in it at fontSize × sizeScale: a text
  // revealed a piece at a time then keeps every piece on the line the whole puts it, instead of
  // being broken anew (and moving) as it grows.
  std::string WithLineBreaks(const std::string& whole) const;
  void Draw(Painter& painter, float alpha) override;

 private:
  bool FitsAt(int size) const;
  // The last drawnFontSize answer and what it depended on: the fit is measured again only when
  // one of them changes, not every frame.
  struct Fitted {
    std::string text;
    int fontSize = 0, minFontSize = 0;
    float scale = 0;
    Vec2 box;
    bool wrap = false, bold = false;
    float lineSpacing = 0;
    const TextMetrics* metrics = nullptr;
    int size = 0;
  };
  mutable Fitted _fitted;
  static inline const bool _joinsReset = Globals::OnReset([] { sizeScale = 1; });
};

}  // namespace engine
