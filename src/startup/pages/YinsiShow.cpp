/*
 * Fills in the policy text before showing the page.
 */
#include "startup/pages/YinsiShow.h"

#include "ui/UIManager.h"

void YinsiShow::Register() {
  UIManager::I()->Register<YinsiShow>(this);
  BindClose();
}

engine::Task<> YinsiShow::ShowYinsi() {
  ShowText(_yinsi);
  co_await OnShow();
}
