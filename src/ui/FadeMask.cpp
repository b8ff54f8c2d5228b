#include "ui/FadeMask.h"

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls.h"

namespace {
// A faded-out page keeps this much alpha until its close step hides it.
constexpr float kFadedOutAlpha = 0.3f;
}  // namespace

// Neither fade touches the mask after its first wait, and the group is re-checked: a page destroyed
// mid-fade ends its fade quietly.
engine::Task<> FadeMask::FadeIn(engine::CanvasGroup* group) {
  const std::string name = group->node()->name;
  group->interactable = true;
  group->blocksRaycasts = true;
  engine::DebugLog::Info(name + " fade show start");
  co_await engine::tween::Fade(group, 1, _animTime).completion();
  engine::DebugLog::Info(name + " fade show end");
}

engine::Task<> FadeMask::FadeOut(engine::CanvasGroup* group) {
  engine::Ref<engine::CanvasGroup> target(group);
  const std::string name = group->node()->name;
  engine::DebugLog::Info(name + " fade hide start");
  co_await engine::tween::Fade(group, kFadedOutAlpha, _animTime).completion();
  engine::DebugLog::Info(name + " fade hide end");
  if (engine::CanvasGroup* g = target.get()) {
    g->interactable = false;
    g->blocksRaycasts = false;
  }
}
