// YinsiShow: the privacy-policy page. Opened from the agreement page, the settings panel and the
// login page; closing it returns to the agreement page only when that page opened it.
#pragma once

#include <string>

#include "engine/routine/task.h"
#include "startup/pages/TermsTextPage.h"

class YinsiShow : public TermsTextPage {
 public:
  std::string _yinsi;  // the policy text (scene data)

  // Puts the policy in the label, scrolls to the top and shows the page.
  engine::Task<> ShowYinsi();

 protected:
  void Register() override;
};
