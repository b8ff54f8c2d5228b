// InfoAgree: the user-terms agreement page of a first launch. Accept lets the start-up go on, decline
// quits, and the two links open the privacy policy and the service terms (which come back here).
#pragma once

#include "engine/routine/task.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
}
class FuwuShow;
class YinsiShow;

class InfoAgree : public UIBase {
 public:
  // Scene references.
  engine::Button* _agree = nullptr;
  engine::Button* _cancel = nullptr;
  engine::Button* _yinsi = nullptr;
  engine::Button* _fuwu = nullptr;
  YinsiShow* yinsiShow = nullptr;
  FuwuShow* _fuwuShow = nullptr;

  // True once accept was pressed since the page was last shown.
  bool IsAgree() const { return _isAgree; }

  // Button handlers: each hides the page first, then does its work.
  engine::Task<> Agree();
  engine::Task<> Cancel();
  engine::Task<> OpenYinSi();
  engine::Task<> OpenFuwu();

 protected:
  void Register() override;
  void Show() override;

 private:
  bool _isAgree = false;
};
