/*
 * Sends simulated taps through the UI to check components that answer a tap anywhere, either by
 * running actions or by hiding a node. TapAt passes the tap to the EventSystem and then runs one
 * frame, after which the tests look for the effect. The constructor installs the UI system on the
 * runtime before a test builds its scene.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_system.h"
#include "support/CleanStateTest.h"
#include "ui/effects/TapAnywhere.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TapAnywhereTest : public test_support::CleanStateTest {
 protected:
  TapAnywhereTest() { UiSystem::Install(rt); }
  void TapAt(Vec2 p) {
    EventSystem::Tap(p);
    rt.Tick(kFrame);
  }
  Runtime rt;
};

TEST_F(TapAnywhereTest, TapsDuringTheDelayAreIgnoredAndTheFirstAfterItTriggers) {
  点击任意位置触发* trigger;
  int fired = 0;
  {
    BuildScope scope;
    trigger = rt.scenes().ActiveScene().CreateRoot("anywhere")->AddComponent<点击任意位置触发>();
    trigger->延迟点击事件 = 0.5f;
    trigger->点击执行.Add([&fired] { ++fired; });
  }
  rt.Advance(0.2, kFrame);
  TapAt({100, 100});
  EXPECT_EQ(fired, 0);
  // The total is now past 0.5 s. The count stays at 0, so the early tap was dropped and not kept
  // for later.
  rt.Advance(0.4, kFrame);
  EXPECT_EQ(fired, 0) << "no tap, nothing";
  TapAt({100, 100});
  EXPECT_EQ(fired, 1);
}

TEST_F(TapAnywhereTest, ATapOnAnotherControlStillReachesIt) {
  点击任意位置触发* trigger;
  int fired = 0, clicked = 0;
  {
    BuildScope scope;
    Node* buttonNode = rt.scenes().ActiveScene().CreateRoot("button");
    buttonNode->rect().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    buttonNode->AddComponent<Image>();
    buttonNode->AddComponent<Button>()->onClick.Add([&clicked] { ++clicked; });
    trigger = rt.scenes().ActiveScene().CreateRoot("anywhere")->AddComponent<点击任意位置触发>();
    trigger->点击执行.Add([&fired] { ++fired; });
  }
  rt.Tick(kFrame);
  // Lands on the button, which is anchored at the middle of the canvas.
  TapAt({540, 960});
  EXPECT_EQ(clicked, 1);
  // Both count the same tap: the trigger does not take it away from the button.
  EXPECT_EQ(fired, 1);
}

TEST_F(TapAnywhereTest, TheHiderHidesItsOwnNodeWhenGivenNone) {
  Node* panel;
  Node* other;
  {
    BuildScope scope;
    panel = rt.scenes().ActiveScene().CreateRoot("panel");
    // No target is set here, so the component must hide its own node, panel.
    panel->AddComponent<点击任意位置隐藏>();
    other = rt.scenes().ActiveScene().CreateRoot("other");
    auto* hider = rt.scenes().ActiveScene().CreateRoot("hider")->AddComponent<点击任意位置隐藏>();
    hider->隐藏物体 = other;
  }
  rt.Tick(kFrame);
  // One tap has to serve both hiders.
  TapAt({10, 10});
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(other->activeSelf());
}

}  // namespace
