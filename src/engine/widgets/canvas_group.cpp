/*
 * Works out how canvas groups affect a node by walking from it up to the root, and refreshes the
 * buttons below a group when its interactable state matters.
 */
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"

namespace engine {

namespace {
const CanvasGroup* GroupOf(const Node* n) {
  auto* g = n->GetComponent<CanvasGroup>();
  // A disabled group counts as absent, so its alpha and flags are ignored.
  return g && g->enabled() ? g : nullptr;
}
}  // namespace

float CanvasGroup::AlphaAt(const Node* node) {
  float alpha = 1;
  // Two nested groups at 0.5 each give 0.25.
  for (const Node* n = node; n; n = n->parent())
    if (auto* g = GroupOf(n)) alpha *= g->alpha;
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node* node) {
  for (const Node* n = node; n; n = n->parent())
    if (auto* g = GroupOf(n); g && !g->interactable) return false;
  return true;
}

void CanvasGroup::OnEnable() {
  // An interactable group disables nothing, so its arrival changes no button.
  if (!interactable) RefreshControlsBelow();
}

void CanvasGroup::OnDisable() {
  if (!interactable) RefreshControlsBelow();
}

void CanvasGroup::RefreshControlsBelow() {
  if (!node()) return;
  std::vector<Button*> buttons;
  node()->GetComponentsInChildren(buttons);
  for (Button* b : buttons) b->RefreshTint();
}

bool CanvasGroup::BlocksRaycastsAt(const Node* node) {
  for (const Node* n = node; n; n = n->parent())
    if (auto* g = GroupOf(n); g && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace engine
