/*
 * Hides the network prompt once a recheck finds a connection; without one, the prompt stays up for
 * another press.
 */
#include "startup/NetPrompt.h"

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/widgets/controls.h"
#include "startup/NetworkTool.h"
#include "ui/UIManager.h"

void NetPrompt::Register() {
  if (_reCheckButton) _reCheckButton->onClick.Add([this] { (void)ReCheckNet(); });
  UIManager::I()->Register<NetPrompt>(this);
}

engine::Task<> NetPrompt::ReCheckNet() {
  if (NetworkTool::CheckNetState() == NetState::None) co_return;
  // The page may be destroyed during the hide, so the reference is tested before the node is
  // touched.
  engine::Ref<NetPrompt> self(this);
  co_await OnHide();
  GameState::IsConnectNet = true;
  if (self) node()->SetActive(false);
}
