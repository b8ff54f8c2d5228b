/*
 * Records the player's answer in a flag that the start-up polls through IsAgree. Handlers await
 * the hide before acting, and those that touch the page afterwards hold a Ref, because it may be
 * destroyed during the wait.
 */
#include "startup/pages/InfoAgree.h"

#include "engine/core/object.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/YinsiShow.h"
#include "ui/UIManager.h"

void InfoAgree::Register() {
  if (_agree) _agree->onClick.Add([this] { (void)Agree(); });
  if (_cancel) _cancel->onClick.Add([this] { (void)Cancel(); });
  if (_yinsi) _yinsi->onClick.Add([this] { (void)OpenYinSi(); });
  if (_fuwu) _fuwu->onClick.Add([this] { (void)OpenFuwu(); });
  UIManager::I()->Register<InfoAgree>(this);
  _isAgree = false;
}

void InfoAgree::Show() {
  _isAgree = false;
  UIBase::Show();
}

engine::Task<> InfoAgree::Agree() {
  engine::Ref<InfoAgree> self(this);
  co_await OnHide();
  // Set after the hide has finished, so the waiting step does not move on under a page still
  // fading.
  if (self) _isAgree = true;
}

engine::Task<> InfoAgree::Cancel() {
  co_await OnHide();
  engine::Application::Quit();
}

engine::Task<> InfoAgree::OpenYinSi() {
  engine::Ref<InfoAgree> self(this);
  co_await OnHide();
  if (self && yinsiShow) co_await yinsiShow->ShowYinsi();
}

engine::Task<> InfoAgree::OpenFuwu() {
  engine::Ref<InfoAgree> self(this);
  co_await OnHide();
  if (self && _fuwuShow) co_await _fuwuShow->ShowFuwu();
}
