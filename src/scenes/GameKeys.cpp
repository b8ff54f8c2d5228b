#include "scenes/GameKeys.h"

#include <string>

#include "audio/AudioController.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "game/GameController.h"
#include "game/事件界面.h"
#include "game/游戏界面.h"
#include "game/结束界面.h"
#include "game/货仓界面.h"
#include "game/选择天赋.h"
#include "game/首界面.h"
#include "progression/screens/ScreenBack.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就栏.h"
#include "progression/screens/成就界面.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/focus/KeyFocus.h"

namespace {

using engine::Button;
using engine::Key;

bool Shown(const engine::Component* c) { return c && c->node()->activeInHierarchy(); }

bool Press(Button* b) {
  if (!b || !b->node()->activeInHierarchy() || !b->IsInteractable()) return false;
  b->Press();
  return true;
}

Button* ButtonAt(const engine::Component* screen, const std::string& path) {
  engine::Node* n = screen ? screen->node()->Find(path) : nullptr;
  return n ? n->GetComponent<Button>() : nullptr;
}

// 1..6 on the number row, or -1.
int Digit(Key k) {
  switch (k) {
    case Key::Num1: return 1;
    case Key::Num2: return 2;
    case Key::Num3: return 3;
    case Key::Num4: return 4;
    case Key::Num5: return 5;
    case Key::Num6: return 6;
    default: return -1;
  }
}

bool IsConfirm(Key k) { return k == Key::Enter || k == Key::Space; }

}  // namespace

void GameKeys::OnEnable() {
  _handler = engine::Keyboard::onKeyDown().Add([this](Key k) { OnKey(k); });
}

void GameKeys::OnDisable() { engine::Keyboard::onKeyDown().Remove(_handler); }

bool GameKeys::Navigate(Key k) { return focus && focus->Navigate(k); }

void GameKeys::OnKey(Key k) {
  if (controller && controller->switching()) return;
  // A question, notice or page over the screens takes every key: Esc (or a confirm key where a
  // tap goes on) closes it, the arrows move over its buttons and Enter presses one (a question's
  // confirmation unless another has the focus; Space never confirms one); the screens beneath hear
  // nothing.
  if (KeyDismiss::Topmost()) {
    if (!KeyDismiss::TakeKey(k) && !Navigate(k) && k == Key::Enter && focus) focus->Press();
    return;
  }
  // A panel still sliding away keeps the keys from the screen beneath.
  if (settings && settings->node()->activeInHierarchy()) return;
  if (Shown(achievements)) return OnAchievements(k);
  if (Shown(skillTree)) return OnSkillTree(k);
  if (Shown(cargo)) return OnCargo(k);
  if (Shown(event)) return OnEvent(k);
  if (Shown(end)) return OnEnd(k);
  if (Shown(voyage)) return OnVoyage(k);
  if (Shown(talent)) return OnTalent(k);
  if (Shown(home)) return OnHome(k);
}

void GameKeys::OnAchievements(Key k) {
  if (k == Key::Escape) {
    CloseTopProgressionScreen(skillTree, achievements);
    return;
  }
  // A row a step, a window's worth (less a row) a page.
  engine::Node* list = achievements->成就栏父物体;
  if (list && list->parent() && ScrollByKey(list->parent(), k, 成就栏::kRowHeight, 成就栏::kViewHeight - 成就栏::kRowHeight))
    return;
  if (IsConfirm(k)) {
    if (focus && focus->ringShown()) {
      focus->Press();
      return;
    }
    // Claimable rows sort first: the first claim button in sight is the one to take.
    for (engine::Component* c : KeyFocus::Reachable())
      if (c->node()->name == "Claim") {
        if (auto* b = dynamic_cast<Button*>(c)) b->Press();
        return;
      }
    return;
  }
  Navigate(k);
}

void GameKeys::OnSkillTree(Key k) {
  if (k == Key::Escape) {  // the description box first, with the back button's sound
    CloseTopProgressionScreen(skillTree, achievements);
    return;
  }
  if (!Navigate(k) && IsConfirm(k) && focus) focus->Press();
}

void GameKeys::OnCargo(Key k) {
  const int digit = Digit(k);
  if (digit > 0) {
    if (AudioController::main) AudioController::main->通用按钮使用();
    cargo->显示详情(digit - 1);
    return;
  }
  if (k == Key::Escape) {  // the detail first, as its close button or the hold's back would, sound and all
    Press(ButtonAt(cargo, cargo->详细界面->activeSelf() ? "Detail/Panel/Close" : "Panel/Back"));
    return;
  }
  if (!Navigate(k) && IsConfirm(k) && focus) focus->Press();
}

void GameKeys::OnEvent(Key k) {
  if (k == Key::Num1) Press(event->选项一);
  else if (k == Key::Num2) Press(event->选项二);
  else if (!Navigate(k) && k == Key::Enter && focus) focus->Press();
}

void GameKeys::OnVoyage(Key k) {
  switch (k) {
    case Key::Space: Press(draw); return;
    case Key::N: Press(nextDay); return;
    case Key::C: Press(cargoButton); return;
    case Key::Escape: Press(pause); return;
    case Key::Enter:
      if (focus) focus->Press();
      return;
    default: Navigate(k); return;
  }
}

void GameKeys::OnEnd(Key k) {
  switch (k) {
    case Key::Escape: Press(ButtonAt(end, "Bg/Port")); return;
    case Key::T: Press(end->_add); return;
    default: break;
  }
  if (!Navigate(k) && IsConfirm(k) && focus) focus->Press();
}

void GameKeys::OnTalent(Key k) {
  const int digit = Digit(k);
  if (digit > 0 && digit <= static_cast<int>(talent->天赋选择.size())) {
    engine::Toggle* t = talent->天赋选择[digit - 1];
    if (t && t->IsInteractable()) t->SetIsOn(!t->isOn());
    return;
  }
  switch (k) {
    case Key::R: Press(ButtonAt(talent, "Bg/Redeal")); return;
    case Key::Escape: Press(ButtonAt(talent, "Bg/Back")); return;
    case Key::Enter: Press(ButtonAt(talent, "Bg/Confirm")); return;
    case Key::Space:
      if (focus) focus->Press();
      return;
    default: Navigate(k); return;
  }
}

void GameKeys::OnHome(Key k) {
  if (k == Key::Escape) {
    engine::Application::Quit();
    return;
  }
  if (!Navigate(k) && IsConfirm(k) && focus) focus->Press();
}
