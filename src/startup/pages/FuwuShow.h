// FuwuShow: the service-terms page, two pages of text with a button for each. It always opens on
// page 1, scrolled to the top, whatever page was shown last.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/routine/task.h"
#include "startup/pages/TermsTextPage.h"

class FuwuShow : public TermsTextPage {
 public:
  std::string _fuwu1;  // the two pages of the terms (scene data)
  std::string _fuwu2;
  engine::Button* _one = nullptr;
  engine::Button* _two = nullptr;
  engine::Color _select;    // label colour of the selected page button
  engine::Color _unSelect;  // and of the other one
  engine::Text* _oneText = nullptr;
  engine::Text* _twoText = nullptr;

  // Page 1, then the page itself.
  engine::Task<> ShowFuwu();
  // 1 or 2: that page's text, scrolled to the top, its button selected; anything else: nothing.
  void ShowPage(int pageIndex);
  // 1 or 2: that button's label takes the selected colour, the other the unselected one.
  void SelectButton(int button);

 protected:
  void Register() override;
};
