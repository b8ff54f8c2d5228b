/*
 * Switches a canvas group between fully shown and fully hidden, setting its alpha and both input
 * flags together.
 */
#include "ui/CanvasGroupExtendTool.h"

#include "engine/widgets/controls.h"

void CanvasGroupExtendTool::Enable(engine::CanvasGroup* group) {
  if (!group) return;
  group->alpha = 1;
  group->interactable = true;
  group->blocksRaycasts = true;
}

void CanvasGroupExtendTool::Disable(engine::CanvasGroup* group) {
  if (!group) return;
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
}
