#include "startup/pages/TermsTextPage.h"

#include "engine/core/object.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/tools/GameState.h"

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

void TermsTextPage::ShowText(const std::string& text) {
  if (_context) _context->text = text;
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}
