// UIScale: a page's opening animation. It grows the page from a start scale to full size while
// fading in a graphic or a canvas group, and shrinks and fades it out again; the canvas group
// becomes pressable only once the page has fully appeared.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/FadeType.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Node;
}  // namespace engine

class UIBase;

class UIScale : public engine::Component {
 public:
  // Editor-set.
  FadeType _fadeType = FadeType::CanvasGroup;
  engine::Graphic* _image = nullptr;          // faded when _fadeType is Image
  engine::CanvasGroup* _canvasGroup = nullptr;  // faded when CanvasGroup; switched on completion
  engine::Vec3 _startScale{0.6f, 0.6f, 0.6f};
  float _animTime = 0.2f;

  bool IsImage() const { return _fadeType == FadeType::Image; }
  bool IsCanvas() const { return _fadeType == FadeType::CanvasGroup; }

  // Called by the owning page when it is created.
  void Init(UIBase* uiBase);
  // A new animation replaces one still running, so a late scale-out never hides a page that was
  // shown again meanwhile.
  void ScaleIn();
  void ScaleOut();

 protected:
  void Awake() override;

 private:
  void Animate(engine::Vec3 scale, float alpha, bool enableAtEnd);

  engine::Node* _rect = nullptr;
  UIBase* _anchorUI = nullptr;
  engine::Tween _running;
};
