/*
 * Builds a page root with its sea and tip band, then the header whose back button hides that root.
 */
#include "progression/screens/ScreenFrame.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "progression/screens/ScreenFeedback.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipBand.h"

ScreenFrame AddScreenFrame(engine::Node* parent, const std::string& name, const std::string& title, float tipBaseY) {
  engine::Node* root = parent->AddChild(name);
  engine::Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  root->AddComponent<TipBand>()->baseY = tipBaseY;

  engine::Node* header = bg->AddChild("Header");
  header->rect().Place({0.5f, 1}, {0, 0}, {1080, kScreenHeaderHeight});
  header->AddComponent<engine::Image>()->color = look::kNavy;
  look::AddLabel(header, "Title", title, 64, look::kParchmentLight, {0, 0}, {400, 100})->bold = true;
  // Centred at -410 and 200 wide, it spans -510..-310, which leaves 30 units to the header's left
  // edge at -540.
  engine::Button* back = look::AddButton(header, "Back", "返回", false, {-410, 0}, {200, 100}, 44);
  // Captures the root pointer by value, because the listener outlives this call.
  back->onClick.Add([root] {
    progression_screens::BackSound();
    root->SetActive(false);
  });
  return {root, bg, header};
}
