// ScrollRect: the content moves inside its range, and the normalised position reports where it is.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_system.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// Scrolls a 1000 tall content inside a 500 by 400 view, both by direct calls and by pointer and
// wheel input, and reads the result from the content's top edge. That edge runs from 400 at rest
// to 1000 at the far end, since 600 of the content is hidden. Input tests tick the runtime before
// they check, while direct calls take effect at once. Reported positions collect in seen.
class ScrollRectTest : public test_support::CleanStateTest {
 protected:
  ScrollRectTest() {
    UiSystem::Install(rt);
    Node* view = rt.scenes().ActiveScene().CreateRoot("view");
    view->rect().Place({0, 0}, {0, 0}, {500, 400});
    view->AddComponent<Image>();
    content = view->AddChild("content");
    // Top-anchored, 1000 tall: 600 hidden below the view.
    content->rect().anchorMin = {0, 1};
    content->rect().anchorMax = {1, 1};
    content->rect().pivot = {0.5f, 1};
    content->rect().sizeDelta = {0, 1000};
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->onValueChanged.Add([this](Vec2 p) { seen.push_back(p.y); });
  }
  float Top() const { return content->rect().WorldRect().max().y; }

  Runtime rt;
  Node* content;
  ScrollRect* scroll;
  std::vector<float> seen;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopOneToBottomZero) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->rect().WorldRect().y, 0, 1e-3);  // the content's bottom meets the view's
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Halfway through the hidden 600 puts the top 300 above its resting place.
  EXPECT_NEAR(Top(), 400 + 300, 1e-3);
  scroll->SetVerticalNormalizedPosition(7);  // clamped
  EXPECT_NEAR(Top(), 400, 1e-3);
}

TEST_F(ScrollRectTest, TheMouseWheelScrollsWhatLiesUnderThePointer) {
  const Vec2 over{250, 200}, beside{800, 200};
  EventSystem::Wheel(over, -1);  // wheel down: further down the content
  rt.Tick(1.0 / 60);
  EXPECT_NEAR(Top(), 400 + EventSystem::kWheelStep, 1e-3);
  // Three steps up from one step down would pass the top, so this also checks the clamp.
  EventSystem::Wheel(over, 3);  // back up, stopping at the top
  rt.Tick(1.0 / 60);
  EXPECT_NEAR(Top(), 400, 1e-3);
  EventSystem::Wheel(beside, -1);
  rt.Tick(1.0 / 60);
  EXPECT_NEAR(Top(), 400, 1e-3) << "not over the list";
  // The press stays open over the tick, so the wheel turn arrives while the pointer is down.
  EventSystem::PointerDown(over);
  EventSystem::Wheel(over, -1);
  rt.Tick(1.0 / 60);
  EXPECT_NEAR(Top(), 400, 1e-3) << "a press under way owns the list";
  EventSystem::PointerUp(over);
  rt.Tick(1.0 / 60);
}

TEST_F(ScrollRectTest, ScrollingStopsAtBothEnds) {
  struct Step {
    float dy, top;
  };
  // The steps build on each other: 400 + 150 = 550, then 1550 is cut to 1000, then 950, then back
  // to 400. Each one moves the content, which is why four notifications are expected.
  for (auto [dy, top] : {Step{150, 550}, Step{1000, 1000}, Step{-50, 950}, Step{-5000, 400}}) {
    scroll->ScrollBy({30, dy});  // not horizontal: x is ignored
    EXPECT_NEAR(Top(), top, 1e-3) << dy;
    EXPECT_NEAR(content->rect().WorldRect().x, 0, 1e-3);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ScrollRectTest, DraggingScrolls) {
  EventSystem::PointerDown({250, 100});
  EventSystem::PointerMove({250, 150});
  EventSystem::PointerMove({250, 300});
  EventSystem::PointerUp({250, 300});
  rt.Tick(1.0 / 60);
  // The whole way from the press counts, 300 - 100 = 200, including the first short move.
  EXPECT_NEAR(Top(), 600, 1e-3);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
  // At 200 tall the content is shorter than the view and there is no range to scroll, yet the
  // position must still read as 1, the top.
  content->rect().sizeDelta = {0, 200};
  scroll->ScrollBy({0, 100});
  EXPECT_NEAR(Top(), 400, 1e-3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

}  // namespace
