// The settings panel as the game builds it, on a canvas of its own, with handles on the parts the
// panel tests and the screenshot reach for.
#pragma once

#include "audio/GameSet.h"
#include "audio/SettingsPanelLayout.h"
#include "audio/设置界面.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "support/AudioTestKit.h"
#include "ui/effects/CurveAnimation.h"

namespace audiotest {

struct SettingsPanel {
  设置界面* panel = nullptr;
  GameSet* settings = nullptr;
  物体位置变化* move = nullptr;
  engine::Button* close = nullptr;
};

class SettingsPanelTest : public AudioFixture {
 protected:
  SettingsPanelTest() {
    canvas = rt.scenes().ActiveScene().CreateRoot("Canvas");
    canvas->rect().Stretch();
  }
  // Builds the panel (inactive, as the scene keeps it until it is shown) over what the canvas holds.
  void BuildPanel() {
    engine::BuildScope scope;
    ui.panel = BuildSettingsPanel(canvas);
    ui.move = ui.panel->位置;
    ui.settings = ui.move->node()->GetComponent<GameSet>();
    ui.close = ui.panel->node()->Find("Box/Header/Close")->GetComponent<engine::Button>();
  }

  engine::Node* canvas = nullptr;
  SettingsPanel ui;
};

}  // namespace audiotest
