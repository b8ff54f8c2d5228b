#include "startup/pages/TermsTextPage.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/tools/GameState.h"

namespace {
constexpr float kTextBottomMargin = 40;  // room under the last line, so it does not touch the edge
}  // namespace

engine::Task<> TermsTextPage::HideSelf() {
  engine::Ref<TermsTextPage> self(this);
  co_await OnHide();
  // Opened from the settings panel or the login page: closing only hides the page.
  if (!self || GameState::GameSetting || !_infoAgree) co_return;
  co_await _infoAgree->OnShow();
}

void TermsTextPage::BindClose() {
  if (_close) _close->onClick.Add([this] { HideSelf().Detach(); });
}

// The page hides by its alpha and stays active: its keys are switched with it.
void TermsTextPage::Show() {
  UIBase::Show();
  if (_keys) _keys->SetEnabled(true);
}

void TermsTextPage::Close() {
  UIBase::Close();
  if (_keys) _keys->SetEnabled(false);
}

void TermsTextPage::ShowText(const std::string& text) {
  if (_context) {
    _context->text = text;
    // The scroll range follows the text: its content is as tall as the wrapped text, and never
    // shorter than the view (a short text does not scroll).
    engine::RectTransform& content = _context->node()->rect();
    const float view = _scrollRect ? _scrollRect->node()->rect().rect().height : 0;
    content.sizeDelta.y = std::max(view, _context->preferredHeight() + kTextBottomMargin);
  }
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}
