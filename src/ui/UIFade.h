// Two inert page components kept for pages configured with them: UIFade names what it would fade
// but fades nothing, UIAnimation has no behaviour at all.
#pragma once

#include "engine/core/component.h"
#include "ui/FadeType.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class UIFade : public engine::Component {
 public:
  FadeType _fadeType = FadeType::Image;
  engine::Image* _image = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;

  bool IsImage() const { return _fadeType == FadeType::Image; }
  bool IsCanvas() const { return _fadeType == FadeType::CanvasGroup; }
  void FadeIn() {}
  void FadeOut() {}
};

class UIAnimation : public engine::Component {};
