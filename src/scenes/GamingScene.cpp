#include "scenes/GamingScene.h"

#include "ads/CSJSdkManager.h"
#include "audio/AudioController.h"
#include "audio/AudioManager.h"
#include "audio/SettingsPanelLayout.h"
#include "audio/设置界面.h"
#include "channel/DefaultAdIds.h"
#include "channel/SDKManager.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/事件界面.h"
#include "game/游戏界面.h"
#include "game/结束界面.h"
#include "game/货仓界面.h"
#include "game/选择天赋.h"
#include "game/首界面.h"
#include "scenes/SoundPlayer.h"
#include "scenes/VoyageLayouts.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipsLayout.h"
#include "ui/tips/ValueTip.h"
#include "ui/tips/ValueTipManager.h"

namespace {

using engine::Button;
using engine::Key;
using engine::Node;

// Where the tips start, from the bottom of the canvas: just above the voyage screen's debuff line,
// so they rise over the event picture and never over a button.
constexpr float kTipsStart = 1160;

// Desktop keys: each presses the button a player would, when that button is on screen and free.
class GameKeys : public engine::Component {
 public:
  Button* draw = nullptr;
  Button* nextDay = nullptr;
  Button* cargo = nullptr;
  设置界面* settings = nullptr;

 protected:
  void OnEnable() override {
    _handler = engine::Keyboard::onKeyDown().Add([this](Key k) { OnKey(k); });
  }
  void OnDisable() override { engine::Keyboard::onKeyDown().Remove(_handler); }

 private:
  static bool Pressable(Button* b) { return b && b->node()->activeInHierarchy() && b->IsInteractable(); }
  static bool Press(Button* b) {
    if (!Pressable(b)) return false;
    b->Press();
    return true;
  }
  void OnKey(Key k) {
    if (GameController::main && GameController::main->switching()) return;
    事件界面* event = 事件界面::instance;
    const bool eventOpen = event && event->node()->activeInHierarchy();
    switch (k) {
      case Key::Space:
        if (!eventOpen) Press(draw);
        break;
      case Key::N:
        if (!eventOpen) Press(nextDay);
        break;
      case Key::C:
        if (!eventOpen) Press(cargo);
        break;
      case Key::Num1:
        if (eventOpen) Press(event->选项一);
        break;
      case Key::Num2:
        if (eventOpen) Press(event->选项二);
        break;
      case Key::Escape: Back(); break;
      default: break;
    }
  }
  // Closes the topmost thing open: settings, the cargo detail, the cargo hold; on the home screen
  // it leaves the game.
  void Back() {
    if (settings && settings->node()->activeInHierarchy()) {
      settings->消失使用();
      return;
    }
    if (货仓界面* hold = 货仓界面::instance; hold && hold->node()->activeInHierarchy()) {
      if (hold->详细界面->activeSelf())
        hold->详细界面->SetActive(false);
      else
        hold->退出货仓();
      return;
    }
    if (首界面::instance && 首界面::instance->node()->activeInHierarchy()) engine::Application::Quit();
  }
  int _handler = 0;
};

// Value tips: a signed amount in bold accent figures over a navy chip.
Node* BuildValueTip(Node* parent) {
  Node* n = parent->AddChild("value");
  n->rect().sizeDelta = {160, 72};
  n->AddComponent<engine::CanvasGroup>();
  auto* chip = n->AddComponent<engine::Image>();
  chip->color = look::kNavy.WithAlpha(0.9f);
  chip->cornerRadius = 36;
  chip->raycastTarget = false;
  engine::Text* text = look::AddLabel(n, "text", "", 48, look::kAccent, {0, 0}, {160, 72});
  text->bold = true;
  n->AddComponent<ValueTip>()->_yOffset = 56;  // above the number it belongs to
  return n;
}

void BuildValueTipLayer(engine::Scene& scene) {
  Node* root = scene.CreateRoot("ValueTips");
  root->rect().Stretch();
  root->AddComponent<ValueTipManager>()->_prefab = BuildValueTip;
}

// The home screen's row of the screens between voyages.
void AddHomeRow(首界面* home, 设置界面* settings) {
  Node* bg = home->node()->Find("Bg");
  Button* options = look::AddButton(bg, "Settings", "设置", false, {0, -820}, {300, 110}, 44);
  options->onClick.Add([settings] {
    if (AudioController::main) AudioController::main->通用按钮使用();
    settings->出现使用();
  });
}

}  // namespace

void BuildGamingScene(engine::Scene& scene) {
  AudioManager::I();
  SDKManager* sdk = SDKManager::I();
  if (!sdk->_adidConfig) sdk->_adidConfig = DefaultAdidConfig();
  CSJSdkManager::I();
  if (!AudioController::main) BuildSoundPlayer(scene);

  Node* controllerNode = scene.CreateRoot("Controller");
  auto* controller = controllerNode->AddComponent<GameController>();

  Node* screens = scene.CreateRoot("Screens");
  screens->rect().Stretch();
  首界面* home = layouts::BuildHomeScreen(screens);
  选择天赋* talent = layouts::BuildTalentScreen(screens);
  const layouts::VoyageScreen voyage = layouts::BuildVoyageScreen(screens);
  结束界面* end = layouts::BuildEndScreen(screens);
  controller->界面 = {home->node(), talent->node(), voyage.screen->node(), end->node()};
  // Only home is up at first: the others are enabled when the player reaches them.
  for (Node* screen : {talent->node(), voyage.screen->node(), end->node()}) screen->SetActive(false);
  controller->显示抽卡界面 = voyage.cardShow;
  controller->选择天赋界面 = talent;

  Node* overlays = scene.CreateRoot("Overlays");
  overlays->rect().Stretch();
  // Its privacy and terms pages live in the start-up scene, which draws over this one.
  设置界面* settings = BuildSettingsPanel(overlays);
  AddHomeRow(home, settings);

  // The cover of the screen switch, over every screen and panel.
  Node* cover = scene.CreateRoot("Cover");
  cover->rect().Stretch();
  controller->遮挡图片 = cover->AddComponent<engine::Image>();
  controller->遮挡图片->color = engine::Color::Black().WithAlpha(0);
  cover->SetActive(false);

  BuildValueTipLayer(scene);
  // Tips rise over the event picture, clear of every button, and never take a tap themselves.
  TipQueue* tips = BuildTipLayer(scene);
  tips->_bgRect->rect().anchoredPosition = {0, kTipsStart - 100};  // a tip starts 100 above the area's middle
  tips->_upSliderPrefab = [](Node* parent) {
    Node* tip = BuildTipTemplate(parent);
    tip->GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    return tip;
  };

  auto* keys = controllerNode->AddComponent<GameKeys>();
  keys->draw = voyage.draw;
  keys->nextDay = voyage.nextDay;
  keys->cargo = voyage.cargoButton;
  keys->settings = settings;
}
