// The progression screens as the game scene holds them, over the shipped tables and an in-memory
// save store: skill tree, achievements, banner and tip layer, the ad network's local stand-in and
// the store facade with the shipped ad ids, over models restored the way the data loading restores
// them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/CSJSdkManager.h"
#include "ads/LocalCsjSdk.h"
#include "channel/DefaultAdIds.h"
#include "channel/SDKManager.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_system.h"
#include "progression/achievements/Progression.h"
#include "progression/data/DataPool.h"
#include "progression/data/SaveStore.h"
#include "progression/screens/AchievementsLayout.h"
#include "progression/screens/SkillTreeLayout.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就提示.h"
#include "progression/screens/成就界面.h"
#include "support/CleanStateTest.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"
#include "ui/tips/TipsLayout.h"

namespace screens_test {

inline std::string ReadTable(const std::string& name) {
  std::ifstream in(std::string(DATA_DIR) + "/" + name + ".json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tables the two screens read, as the data loading fills them.
inline void LoadTables(DataPool& pool) {
  pool.Start_Constants_Values(ReadTable("Constants_Values"));
  pool.Start_Talent_Data(ReadTable("Talent_Data"));
  pool.Start_Achieve_Data(ReadTable("Achieve_Data"));
  pool.GetPoint.push_back(0);
}

class ScreensTest : public test_support::CleanStateTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  ScreensTest() {
    engine::DebugLog::SetEcho(false);
    auto sdk = std::make_unique<LocalCsjSdk>();
    network = sdk.get();
    csj::Install(std::move(sdk));
    LoadTables(pool);
  }

  // The screens go before the models they show.
  ~ScreensTest() override { rt.scenes().UnloadAll(); }

  // Builds the scene (call after choosing a backend) and restores the progression from the store.
  void Build() {
    if (!ui) ui = engine::UiSystem::Install(rt);
    CSJSdkManager::I();
    SDKManager::I()->_adidConfig = DefaultAdidConfig();
    {
      engine::BuildScope scope;
      engine::Node* screens = rt.scenes().ActiveScene().CreateRoot("Screens");
      screens->rect().Stretch();
      models = std::make_unique<progression::Progression>(context());
      tree = BuildSkillTreeScreen(screens, models->skills);
      achievements = BuildAchievementsScreen(screens, models->achievements);
      engine::Node* overlays = rt.scenes().ActiveScene().CreateRoot("Overlays");
      overlays->rect().Stretch();
      banner = BuildAchievementBanner(overlays);
      achievements->banner = banner;
      BuildTipLayer(rt.scenes().ActiveScene());
    }
    models->Restore();
    rt.Tick(kFrame);
  }

  progression::ProgressionContext context() { return {pool, store, cipher, clock, log}; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  void Seconds(double s) { rt.Advance(s, kFrame); }
  void Tap(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    engine::EventSystem::Tap(node->rect().WorldRect().center());
    rt.Tick(kFrame);
  }
  engine::Node* Find(engine::Node* from, const std::string& path) { return from ? from->Find(path) : nullptr; }
  engine::Node* TreeNode(const std::string& path) { return Find(tree->node(), path); }
  // Texts of the tips on screen now, oldest first.
  std::vector<std::string> Tips() {
    std::vector<TipSlider*> sliders;
    rt.scenes().ActiveScene().FindRoot("Tips")->GetComponentsInChildren(sliders);
    std::vector<std::string> out;
    for (TipSlider* s : sliders) out.push_back(s->node()->Find("text")->GetComponent<engine::Text>()->text);
    return out;
  }
  std::string Label(engine::Node* from, const std::string& path) {
    engine::Node* n = Find(from, path);
    auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
  }

  engine::Runtime rt;
  int ui = 0;
  LocalCsjSdk* network = nullptr;
  DataPool pool;
  MemorySaveStore store;
  PlainTextCipher cipher;
  FixedClock clock{1'700'000'000};
  MemoryWarningLog log;
  // The skill tree and achievements the screens show, as the game session owns them.
  std::unique_ptr<progression::Progression> models;
  加点界面* tree = nullptr;
  成就界面* achievements = nullptr;
  成就提示* banner = nullptr;
};

}  // namespace screens_test
