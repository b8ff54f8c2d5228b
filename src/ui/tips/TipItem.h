// TipItem: one text tip on screen, handed out by the tip queue and handed back through BackPool
// when it has finished.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

enum class TipType : int { Breathe = 0, UpSlider = 1 };

class TipItem : public engine::Component {
 public:
  // Editor-set on the template.
  engine::Text* _text = nullptr;
  TipType _tipType = TipType::UpSlider;  // the stack it returns to
  engine::Vec3 _showAnchor3d{0, 500, 0};  // anchored start position
  // The strip's width follows its text (plus _textPadding on each side) within this range, and a
  // text too long for the widest strip wraps onto more lines, the strip growing to hold them.
  // Zeros: the strip keeps the template's size.
  engine::Vec2 _widthRange{0, 0};
  float _textPadding = 0;
  // Set by the queue: takes the finished tip back.
  std::function<void(TipItem*)> BackPool;

  TipType Type() const { return _tipType; }
  int Index() const { return _index; }
  engine::Node* Rect() const { return _rect; }

  // Restarts the tip at its start position, opaque, with `content`.
  virtual void Show(int index, const std::string& content);
  // Gives the tip on show a new text and its whole time again, where it stands.
  virtual void Renew(const std::string& content);
  virtual void Stop() {}

 protected:
  void Update() override;
  // Finds its rectangle and canvas group (added when missing).
  void Awake() override;

  int _index = 0;
  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::Node* _rect = nullptr;
  float _showTime = 0;  // seconds since Show
  float _baseHeight = 0;  // the template's height, the strip's least

 private:
  void FitToText();
};
