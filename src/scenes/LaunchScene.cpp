/*
 * Builds the title page and wires its two buttons and the Esc key to the sound player, the tip
 * queue and the settings panel. The sound player and the panel come first, because the title's
 * handlers keep plain pointers to both. Start plays a click and shows a tip; Settings plays the
 * same click and brings the panel in. The privacy and terms pages share the panel's root.
 */
#include "scenes/LaunchScene.h"

#include "audio/AudioController.h"
#include "audio/AudioManager.h"
#include "audio/SettingsPanelLayout.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "scenes/SoundPlayer.h"
#include "scenes/Texts.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/TermsPages.h"
#include "startup/pages/YinsiShow.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipsLayout.h"

namespace {

using engine::Node;

// Desktop keys of the title page: Esc closes the settings panel, or the game when nothing is open.
class LaunchKeys : public engine::Component {
 public:
  设置界面* settings = nullptr;

 protected:
  void OnEnable() override {
    _handler = engine::Keyboard::onKeyDown().Add([this](engine::Key k) {
      if (k != engine::Key::Escape) return;
      if (settings && settings->node()->activeInHierarchy())
        settings->消失使用();
      else
        engine::Application::Quit();
    });
  }
  // The handler captures this component, so it has to leave the keyboard event whenever the
  // component is disabled; the number kept from Add picks out this one subscription.
  void OnDisable() override { engine::Keyboard::onKeyDown().Remove(_handler); }

 private:
  int _handler = 0;
};

void BuildTitle(engine::Scene& scene, AudioController* sound, 设置界面* settings) {
  Node* root = scene.CreateRoot("Title");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  look::AddLabel(bg, "Name", "远航", 200, look::kParchmentLight, {0, 520}, {900, 280})->bold = true;
  look::AddLabel(bg, "Tagline", "扬帆出海，在风暴、疾病与饥荒之间求生。", 44, look::kMist, {0, 330}, {960, 80});

  Node* panel = look::AddPanel(bg, "Panel", {0, -260}, {860, 560});
  look::AddLabel(panel, "Intro", "抽取卡牌，补给健康、体力与物资，\n航行一万里即可抵达远方的港口。", 40, look::kInk,
                 {0, 150}, {780, 160});
  auto* start = look::AddButton(panel, "Start", "开始航行", true, {0, -10}, {520, 130});
  auto* options = look::AddButton(panel, "Settings", "设置", false, {0, -180}, {520, 130});
  start->onClick.Add([sound] {
    sound->通用按钮使用();
    TipQueue::ShowTipAction("船队正在港口整备，航程即将开放");
  });
  options->onClick.Add([sound, settings] {
    sound->通用按钮使用();
    settings->出现使用();
  });
  look::AddLabel(bg, "Version", engine::Application::version(), 36, look::kMist, {0, -900}, {600, 60});

  auto* keys = root->AddComponent<LaunchKeys>();
  keys->settings = settings;
}

}  // namespace

void BuildLaunchScene(engine::Scene& scene) {
  AudioManager::I();  // the settings' volumes and the pages' music go through it
  AudioController* sound = BuildSoundPlayer(scene);
  Node* overlays = scene.CreateRoot("Overlays");
  overlays->rect().Stretch();
  // Made before the title although it draws above it: the Settings button and the Esc key need
  // this pointer, and the sibling order is put right afterwards.
  设置界面* settings = BuildSettingsPanel(overlays);
  BuildTitle(scene, sound, settings);
  overlays->SetAsLastSibling();  // the panel and its pages draw over the title

  // Created after the panel under the same root, so both pages lie over it. They get their texts
  // but no agreement page, unlike the same pages in the start-up scene.
  YinsiShow* privacy = BuildYinsiShow(overlays);
  privacy->_yinsi = texts::kPrivacyPolicy;
  FuwuShow* terms = BuildFuwuShow(overlays);
  terms->_fuwu1 = texts::kTermsPage1;
  terms->_fuwu2 = texts::kTermsPage2;
  BuildTipLayer(scene);
}
