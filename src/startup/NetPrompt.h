// NetPrompt: the no-network prompt. Its retry button looks at the network again; once it is
// reachable the prompt hides for good and the network check of the start-up goes on.
#pragma once

#include "engine/routine/task.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
}

class NetPrompt : public UIBase {
 public:
  engine::Button* _reCheckButton = nullptr;  // scene reference

  // Reachable: hide, set GameState::IsConnectNet and deactivate the prompt. Still offline: nothing.
  engine::Task<> ReCheckNet();

 protected:
  void Register() override;
};
