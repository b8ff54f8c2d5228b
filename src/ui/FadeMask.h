// FadeMask: the full-page alpha fade of pages that open with a fade. Fading out stops at alpha 0.3;
// the page's close step takes the rest.
#pragma once

#include "engine/routine/task.h"
#include "ui/singletons/MonoSingle.h"

namespace engine {
class CanvasGroup;
}

class FadeMask : public MonoSingle<FadeMask> {
 public:
  float _animTime = 0.2f;

  // Pressable at once, then alpha to 1; completes when the fade has finished.
  engine::Task<> FadeIn(engine::CanvasGroup* group);
  // Alpha to 0.3, then not pressable; completes when the fade has finished.
  engine::Task<> FadeOut(engine::CanvasGroup* group);
};
