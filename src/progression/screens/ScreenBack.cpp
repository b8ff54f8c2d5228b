/*
 * Takes one step back per call, closing the topmost open layer: a popup in the tree, then its
 * description box, then the tree, and the list if the tree is closed. False tells the caller
 * nothing was open here.
 */
#include "progression/screens/ScreenBack.h"

#include <vector>

#include "audio/AudioController.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就界面.h"
#include "progression/screens/技能介绍框.h"

namespace {

// Null counts as closed, so a screen not built may be passed.
bool Open(const engine::Component* c) { return c && c->node()->activeInHierarchy(); }

void Hide(engine::Node* screen) {
  if (AudioController* player = AudioController::main) player->返回按钮使用();
  screen->SetActive(false);
}

}  // namespace

bool CloseTopProgressionScreen(加点界面* tree, 成就界面* list) {
  if (Open(tree)) {
    std::vector<设置界面*> popups;
    tree->node()->GetComponentsInChildren(popups);  // active ones only
    if (!popups.empty()) {
      popups.back()->消失使用();
      return true;
    }
    if (技能介绍框* box = tree->node()->GetComponentInChildren<技能介绍框>()) {
      box->node()->SetActive(false);
      return true;
    }
    Hide(tree->node());
    return true;
  }
  if (Open(list)) {
    Hide(list->node());
    return true;
  }
  return false;
}
