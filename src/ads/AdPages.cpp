/*
 * Builds the question page in code: a root node, a dimmed backdrop and a panel with title, prompt
 * and two buttons, whose pointers are handed to the page component.
 */
#include "ads/AdPages.h"

#include "ads/AdQuestionTip.h"
#include "engine/core/node.h"
#include "ui/look/PageLook.h"

AdQuestionTip* BuildAdQuestionTip(engine::Node* parent) {
  engine::Node* root = parent->AddChild("AdQuestionTip");
  engine::Node* bg = look::AddPageRoot(root);
  look::AddDimCover(bg);
  engine::Node* panel = look::AddPanel(bg, "Panel", {0, 0}, {880, 680});
  look::AddLabel(panel, "Title", "观看广告", 62, look::kInk, {0, 230}, {780, 100})->bold = true;
  auto* page = root->AddComponent<AdQuestionTip>();
  page->_isFade = true;
  page->_promptText = look::AddLabel(panel, "Prompt", AdQuestionTip::kDefaultPrompt, 44, look::kInk, {0, 60}, {760, 200});
  page->_lookAdButton = look::AddButton(panel, "LookAd", "观看", true, {-190, -200}, {330, 130});
  // The buttons sit 380 apart and are 330 wide, which leaves a gap of 50.
  page->_cancelButton = look::AddButton(panel, "Cancel", "取消", false, {190, -200}, {330, 130});
  return page;
}
