#include "startup/pages/TermsPages.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/YinsiShow.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/look/PageLook.h"

namespace {

constexpr engine::Vec2 kPanel{980, 1680};
constexpr float kTextWidth = 860;

// The page with its veil, panel, title and close button; returns the panel.
template <class Page>
engine::Node* AddTextPage(engine::Node* parent, const char* name, const char* title, Page*& page) {
  engine::Node* root = parent->AddChild(name);
  engine::Node* bg = look::AddPageRoot(root);
  look::AddDimCover(bg);
  engine::Node* panel = look::AddPanel(bg, "Panel", {0, 0}, kPanel);
  look::AddLabel(panel, "Title", title, 64, look::kInk, {0, 740}, {760, 110})->bold = true;
  page = root->AddComponent<Page>();
  page->_isFade = true;
  page->_close = look::AddCloseButton(panel, "Close", {404, 740}, 100);
  // Esc does what the close button does (back to the agreement's question on a first launch).
  page->_keys = root->AddComponent<KeyDismiss>();
  page->_keys->close = [close = page->_close] { close->Press(); };
  page->_keys->SetEnabled(false);
  return panel;
}

// The scroll view around the text, which starts at its top edge.
void AddScrollingText(engine::Node* panel, TermsTextPage* page, float centerY, float height) {
  engine::Node* view = panel->AddChild("Scroll");
  view->rect().Place({0.5f, 0.5f}, {0, centerY}, {kTextWidth, height});
  page->_scrollRect = view->AddComponent<engine::ScrollRect>();
  page->_keys->scrolls = view;
  // A clear surface to press on: the text takes no presses, so without it a drag would land on
  // the panel behind and the text could never be scrolled.
  view->AddComponent<engine::Image>()->color = engine::Color::Clear();
  engine::Node* content = view->AddChild("Content");
  content->rect().Place({0.5f, 1}, {0, 0}, {kTextWidth, height});  // grows with the text it is given
  page->_scrollRect->content = content;
  page->_context = content->AddComponent<engine::Text>();
  page->_context->fontSize = 40;
  page->_context->color = look::kInk;
  page->_context->hAlign = engine::HAlign::Left;
  page->_context->vAlign = engine::VAlign::Top;
  page->_context->lineSpacing = 1.3f;
}

engine::Button* AddPageButton(engine::Node* panel, const char* name, const char* text, float x,
                              engine::Text*& label) {
  engine::Button* button = look::AddLink(panel, name, text, 44, {x, -740}, {300, 100});
  label = button->node()->Find("Label")->GetComponent<engine::Text>();
  return button;
}

}  // namespace

YinsiShow* BuildYinsiShow(engine::Node* parent) {
  YinsiShow* page = nullptr;
  engine::Node* panel = AddTextPage(parent, "YinsiShow", "隐私政策", page);
  AddScrollingText(panel, page, -60, 1440);
  return page;
}

FuwuShow* BuildFuwuShow(engine::Node* parent) {
  FuwuShow* page = nullptr;
  engine::Node* panel = AddTextPage(parent, "FuwuShow", "用户协议", page);
  AddScrollingText(panel, page, 10, 1300);
  page->_select = look::kAccentInk;
  page->_unSelect = look::kMutedInk;
  page->_one = AddPageButton(panel, "One", "第一页", -170, page->_oneText);
  page->_two = AddPageButton(panel, "Two", "第二页", 170, page->_twoText);
  return page;
}
