// Slider: the value stays inside its range, and the fill and handle follow it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// Drives a 400 wide slider by value and by pointer, and checks the stored value, the notifications
// and the anchors of its fill and handle. The fill and handle share a parent stretched over the
// slider, so an anchor of 0.25 means a quarter of the full track. Values set in code are read back
// at once; pointer input and the start-up clamp are checked after a tick. Notified values collect
// in seen, in order.
class SliderTest : public test_support::CleanStateTest {
 protected:
  SliderTest() {
    UiSystem::Install(rt);
    Node* n = rt.scenes().ActiveScene().CreateRoot("slider");
    n->rect().Place({0, 0}, {100, 100}, {400, 40});
    n->AddComponent<Image>();
    Node* fillArea = n->AddChild("fill area");
    fillArea->rect().Stretch();
    fill = fillArea->AddChild("fill");
    fill->rect().Stretch();
    handle = fillArea->AddChild("handle");
    slider = n->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.Add([this](float v) { seen.push_back(v); });
  }
  Runtime rt;
  Node* fill;
  Node* handle;
  Slider* slider;
  std::vector<float> seen;
};

TEST_F(SliderTest, ValueIsClampedToTheRange) {
  slider->minValue = 10;
  slider->maxValue = 20;
  struct Case {
    float in, out;
  };
  // NaN compares false with both limits, so an ordinary clamp could let it through; here it has to
  // become the minimum. The infinities go to the nearer end like any other large value.
  for (auto [in, out] : {Case{15, 15}, Case{5, 10}, Case{25, 20}, Case{10, 10}, Case{20, 20},
                         Case{-std::numeric_limits<float>::infinity(), 10},
                         Case{std::numeric_limits<float>::infinity(), 20},
                         Case{std::numeric_limits<float>::quiet_NaN(), 10}}) {
    slider->SetValue(in);
    EXPECT_EQ(slider->value(), out) << in;
    EXPECT_GE(slider->normalizedValue(), 0);
    EXPECT_LE(slider->normalizedValue(), 1);
  }
}

TEST_F(SliderTest, WholeNumbersRoundAndOnlyChangesNotify) {
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);  // still 3: no second notification
  slider->SetValue(7.6f);
  slider->SetValueWithoutNotify(1);
  // The list holds rounded values, 3 and 8, and the silent set to 1 leaves no entry although it
  // does change the value.
  EXPECT_EQ(seen, (std::vector<float>{3, 8}));
  EXPECT_EQ(slider->value(), 1);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->minValue = 0;
  slider->maxValue = 200;
  slider->SetValue(50);
  // 50 of 200 is 0.25. The fill moves only its right anchor and so grows to 100 wide, while the
  // handle moves both anchors and keeps its size.
  EXPECT_FLOAT_EQ(fill->rect().anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(handle->rect().anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(handle->rect().anchorMax.x, 0.25f);
  EXPECT_NEAR(fill->rect().WorldRect().width, 100, 1e-3);
}

TEST_F(SliderTest, StartPullsAnOutOfRangeValueIn) {
  slider->minValue = 5;
  slider->maxValue = 9;
  rt.Tick(1.0 / 60);
  // The value lands on the nearer limit, and correcting it at start must not notify listeners.
  EXPECT_EQ(slider->value(), 5);
  EXPECT_TRUE(seen.empty());
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
  slider->maxValue = 100;
  EventSystem::PointerDown({200, 120});  // a quarter along the 400-wide track starting at x = 100
  rt.Tick(1.0 / 60);
  EXPECT_NEAR(slider->value(), 25, 1e-3);
  // The drag goes on outside the slider: x = 900 would be twice the track length and is held at
  // the maximum.
  EventSystem::PointerMove({900, 120});  // far past the end
  EventSystem::PointerUp({900, 120});
  rt.Tick(1.0 / 60);
  EXPECT_EQ(slider->value(), 100);
  slider->interactable = false;
  // A tap at the track's left end would set 0 if it were accepted, so a value still at 100 shows
  // that it was ignored.
  EventSystem::Tap({100, 120});
  rt.Tick(1.0 / 60);
  EXPECT_EQ(slider->value(), 100);
}

}  // namespace
