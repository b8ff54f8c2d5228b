// TaptapAntiPrompt: the anti-addiction prompt the start-up driver shows when the check fails.
#pragma once

#include "channel/AntiPrompt.h"

class TaptapAntiPrompt final : public AntiPrompt {
 protected:
  void Register() override;
};
