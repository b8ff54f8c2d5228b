/*
 * Sends both page buttons and the opening call through ShowPage, which changes the text and the
 * label colours together so that they cannot disagree.
 */
#include "startup/pages/FuwuShow.h"

#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/UIManager.h"

void FuwuShow::Register() {
  UIManager::I()->Register<FuwuShow>(this);
  BindClose();
  if (_one) _one->onClick.Add([this] { ShowPage(1); });
  if (_two) _two->onClick.Add([this] { ShowPage(2); });
}

engine::Task<> FuwuShow::ShowFuwu() {
  // Runs before the page is shown, so the previously read page does not appear first.
  ShowPage(1);
  co_await OnShow();
}

void FuwuShow::ShowPage(int pageIndex) {
  if (pageIndex != 1 && pageIndex != 2) return;
  ShowText(pageIndex == 1 ? _fuwu1 : _fuwu2);
  SelectButton(pageIndex);
}

void FuwuShow::SelectButton(int button) {
  if (button != 1 && button != 2) return;
  if (_oneText) _oneText->color = button == 1 ? _select : _unSelect;
  if (_twoText) _twoText->color = button == 2 ? _select : _unSelect;
}
