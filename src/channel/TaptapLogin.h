// TaptapLogin: the store sign-in page of the start-up scene. The player ticks the agreement box,
// which alone makes the sign-in button pressable, and signs in with the store account; the privacy
// and terms pages open over it and return to it. Every hiding of the page clears
// GameState::GameSetting, which is set while the page is open.
#pragma once

#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "engine/widgets/graphic.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
}

class TaptapLogin : public UIBase {
 public:
  // Scene configuration.
  engine::Sprite _selectSprite;    // the tick box, ticked
  engine::Sprite _unSelectSprite;  // the tick box, empty
  engine::Image* _agreeToggleImage = nullptr;
  engine::Button* _tapLoginButton = nullptr;
  engine::Button* _agreeProtocolButton = nullptr;
  engine::Text* _versionText = nullptr;
  engine::Button* _fuwuPrivacy = nullptr;     // opens the privacy policy
  engine::Button* _privatePrivacy = nullptr;  // opens the service terms
  bool _isAgree = false;

  // Empties the tick box and shows the page; returns at once.
  void ShowLoginPage();
  // Reactions to sign-in events (each returns at once).
  void OnLogin();
  void OnLoginFail();
  void OnLogout();

 protected:
  void Register() override;
  void Close() override;

 private:
  engine::Routine ShowLoginPageFlow();
  engine::Routine ShowIfHidden();
  engine::Routine HideFlow();
  engine::Routine ShowFlow();
  void Login();
  void AgreeUserProtocol();
  void OpenPrivacyWeb();
  void OpenUserPrivacy();
  void SwitchAgreeIcon(bool isAgree);
};
