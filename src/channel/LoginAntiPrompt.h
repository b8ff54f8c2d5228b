// LoginAntiPrompt: a second anti-addiction prompt, the same as TaptapAntiPrompt, registered under its
// own type; the start-up driver does not hold it.
#pragma once

#include "channel/AntiPrompt.h"

class LoginAntiPrompt final : public AntiPrompt {
 protected:
  void Register() override;
};
