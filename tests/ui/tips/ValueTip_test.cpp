/*
 * Checks the floating number tips: their text, their rise and fade, where they start, and how the
 * manager pools them. The fixture gives a manager a template that builds a tip node, and the tests
 * ask for tips through the manager's static calls. They then find the live tip by searching the
 * scene and step the clock to sample it. Two further tests need no fixture: one for the number
 * format, one for calls made with no manager.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "ui/tips/ValueTipManager.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(ValueTipFormatTest, PositiveValuesCarryAPlusZeroAndNegativesDoNot) {
  const std::pair<int, const char*> cases[] = {{0, "0"}, {12, "+12"}, {-3, "-3"}, {1, "+1"}};
  for (auto [value, shown] : cases) EXPECT_EQ(ValueTip::Format(value), shown) << value;
}

class ValueTipTest : public test_support::CleanStateTest {
 protected:
  ValueTipTest() {
    BuildScope scope;
    Node* root = rt.scenes().ActiveScene().CreateRoot("values");
    root->rect().Stretch();
    manager = root->AddComponent<ValueTipManager>();
    // The template is a function that builds a fresh node under the given parent, so a tip that
    // comes back from the pool can be told from a new one by its address.
    manager->_prefab = [](Node* parent) {
      Node* n = parent->AddChild("value");
      n->rect().sizeDelta = {120, 60};
      n->AddComponent<Text>();
      n->AddComponent<ValueTip>();
      return n;
    };
  }
  // Searches under the scene roots because a tip may sit below the manager or at the scene root.
  // EXPECT is used since ASSERT cannot leave a function that returns a value; callers test for
  // null instead.
  ValueTip* Only() {
    std::vector<ValueTip*> tips;
    for (auto& r : rt.scenes().ActiveScene().roots()) r->GetComponentsInChildren(tips);
    EXPECT_EQ(tips.size(), 1u);
    return tips.empty() ? nullptr : tips[0];
  }
  static float WorldY(ValueTip* tip) { return tip->node()->rect().WorldPosition().y; }

  Runtime rt;
  ValueTipManager* manager = nullptr;
};

TEST_F(ValueTipTest, RisesSeventyFivePixelsInAboutASecondThenGoesBackAtOneAndAHalf) {
  ValueTipManager::ShowTipRectTransform({400, 800, 0}, 3);
  ValueTip* tip = Only();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->node()->parent(), manager->node());
  EXPECT_EQ(tip->node()->GetComponent<Text>()->text, "+3");
  EXPECT_EQ(tip->node()->GetComponent<Text>()->fontSize, 40);
  EXPECT_FLOAT_EQ(WorldY(tip), 800);
  rt.Advance(0.5, kFrame);
  // A third of the 1.5 s life has passed, so t = 1/3: the height is 800 + 75 * 2/9, about 816.7,
  // and alpha is about 0.67.
  const float t = 0.5f / 1.5f;
  EXPECT_NEAR(WorldY(tip), 800 + 75 * 2 * t * t, 2.0f);
  EXPECT_NEAR(tip->node()->GetComponent<CanvasGroup>()->alpha, 1 - t, 0.02f);
  rt.Advance(0.6, kFrame);
  EXPECT_FLOAT_EQ(WorldY(tip), 875) << "arrived by about 1.06 s";
  EXPECT_TRUE(tip->node()->activeSelf());
  // The total is now 1.52 s, just past the 1.5 s life, so the tip must be inactive and back in the
  // pool.
  rt.Advance(0.42, kFrame);
  EXPECT_FALSE(tip->node()->activeSelf());
  EXPECT_EQ(manager->availableCount(), 1u);
  ValueTipManager::ShowTipRectTransform({100, 100, 0}, -3);
  EXPECT_EQ(Only(), tip) << "the pool hands the same tip out again";
  EXPECT_EQ(tip->node()->GetComponent<Text>()->text, "-3");
}

TEST_F(ValueTipTest, ATipForANumberInTheTopBarStaysInsideTheWindow) {
  ValueTipManager::ShowTipRectTransform({900, 1880, 0}, -3);
  ValueTip* tip = Only();
  ASSERT_NE(tip, nullptr);
  // Eighty frames are about 1.33 s, which covers the whole rise. The check comes before the tick
  // so that the starting position is tested too; 30 is half the template's height of 60.
  for (int frame = 0; frame < 80; ++frame) {
    EXPECT_LE(WorldY(tip) + 30, Canvas::kHeight) << "frame " << frame << ": its top is cut by the window";
    rt.Tick(kFrame);
  }
}

TEST_F(ValueTipTest, ATipForANodeStartsAtTheNodesPosition) {
  Node* label = rt.scenes().ActiveScene().CreateRoot("label");
  label->rect().Place({0, 0}, {300, 1200}, {10, 10});
  ValueTipManager::ShowTipTransform(label, 0);
  ValueTip* tip = Only();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->node()->GetComponent<Text>()->text, "0");
  EXPECT_FLOAT_EQ(WorldY(tip), 1200);
  EXPECT_FLOAT_EQ(tip->node()->rect().WorldPosition().x, 300);
}

// A tip for a node floats at the scene root, outside the manager's node, so it can outlive it.
TEST_F(ValueTipTest, ATipWhoseManagerWasDestroyedEndsQuietly) {
  Node* label = rt.scenes().ActiveScene().CreateRoot("label");
  label->rect().Place({0, 0}, {300, 1200}, {10, 10});
  ValueTipManager::ShowTipTransform(label, 2);
  ValueTip* tip = Only();
  ASSERT_NE(tip, nullptr);
  // A Ref turns false once its target is destroyed, so it can be tested after the tip is gone,
  // where the raw pointer could not.
  Ref<ValueTip> alive(tip);
  Node::DestroyImmediate(manager->node());
  rt.Advance(2.0, kFrame);
  EXPECT_FALSE(alive) << "an orphaned tip removes itself instead of returning to a dead pool";
}

TEST_F(ValueTipTest, APoolWithoutATemplateDropsTheTipWithAnError) {
  DebugLog::SetEcho(false);
  LogCapture log;
  manager->_prefab = nullptr;
  EXPECT_NO_THROW(ValueTipManager::ShowTipRectTransform({0, 0, 0}, 1));
  EXPECT_TRUE(log.Contains("ValueTipManager has no value-tip template; value tip dropped"));
}

TEST(ValueTipWithoutManagerTest, TheStaticActionsDoNothing) {
  Runtime rt;
  EXPECT_NO_THROW(ValueTipManager::ShowTipRectTransform({0, 0, 0}, 1));
  EXPECT_NO_THROW(ValueTipManager::ShowTipTransform(nullptr, 1));
}

}  // namespace
