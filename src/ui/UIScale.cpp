/*
 * Plays a page's scale and fade as one tween sequence and switches the canvas group's pointer
 * handling when that sequence completes; showing and hiding differ only in the values passed to
 * Animate.
 */
#include "ui/UIScale.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/CanvasGroupExtendTool.h"
#include "ui/UIBase.h"

void UIScale::Awake() {
  _rect = node();
  _rect->rect().localScale = _startScale;
}

void UIScale::Init(UIBase* uiBase) {
  _anchorUI = uiBase;
  if (!_anchorUI->DefaultShow() && _canvasGroup) _canvasGroup->alpha = 0;
}

void UIScale::ScaleIn() { Animate({1, 1, 1}, 1, true); }

void UIScale::ScaleOut() { Animate(_startScale, 0, false); }

void UIScale::Animate(engine::Vec3 scale, float alpha, bool enableAtEnd) {
  if (!_rect) _rect = node();
  _running.Kill();
  // With the scale already at its target the tween shows no movement, yet the fade and the
  // completion step keep their timing.
  if (engine::Time::reducedMotion) _rect->rect().localScale = scale;  // fades in place, no zoom
  engine::Sequence sequence;
  sequence.Append(engine::tween::Scale(_rect, scale, _animTime));
  if (IsImage() && _image) sequence.Join(engine::tween::Fade(_image, alpha, _animTime));
  if (IsCanvas() && _canvasGroup) sequence.Join(engine::tween::Fade(_canvasGroup, alpha, _animTime));
  // The group may be destroyed before the sequence ends, so the callback holds a Ref and not the
  // raw pointer.
  engine::Ref<engine::CanvasGroup> group(_canvasGroup);
  sequence.OnComplete([group, enableAtEnd] {
    if (enableAtEnd)
      CanvasGroupExtendTool::Enable(group.get());
    else
      CanvasGroupExtendTool::Disable(group.get());
  });
  _running = sequence.tween();
}
