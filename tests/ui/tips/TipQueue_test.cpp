/*
 * Follows tips from the ShowTipAction call that posts them until they have risen, faded and gone
 * back to the queue's idle stack for reuse. Tests post texts through that static event, to which a
 * live queue listens, then advance the clock in frames of 1/60 s and read the sliders under the
 * tips area. The newest tip takes the lowest place and pushes older ones up; the same text again
 * renews it instead. A TipBand on an open screen or panel moves the area and may limit how high
 * tips climb. The last test uses the real tip layer over a button.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/ui_system.h"
#include "support/CleanStateTest.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipBand.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/TipSlider.h"
#include "ui/tips/TipsLayout.h"

using namespace engine;

namespace {

// Height of the template below and therefore the distance between stacked tips.
constexpr float kTipHeight = 80;
constexpr double kFrame = 1.0 / 60.0;

// Stands in for the tip prefab: the queue calls it with a parent when it needs a new tip. The
// canvas group carries the fade and _text tells the slider where to write.
Node* TipTemplate(Node* parent) {
  Node* n = parent->AddChild("tip");
  n->rect().sizeDelta = {600, kTipHeight};
  n->AddComponent<CanvasGroup>();
  auto* text = n->AddComponent<Text>();
  auto* slider = n->AddComponent<TipSlider>();
  slider->_text = text;
  return n;
}

class TipQueueTest : public test_support::CleanStateTest {
 protected:
  TipQueueTest() {
    DebugLog::SetEcho(false);
    BuildScope scope;
    Node* root = rt.scenes().ActiveScene().CreateRoot("tips");
    root->rect().Stretch();
    queue = MakeQueue(root);
  }

  // A queue on `host` over a tips area of its own (`area`).
  TipQueue* MakeQueue(Node* host) {
    // Overwrites the member, so after a second call Shown looks at the newest queue's area.
    area = host->AddChild("area");
    area->rect().Place({0.5f, 0.5f}, {0, 0}, {1080, 1000});  // a new tip starts 500 up: local y 0
    auto* q = host->AddComponent<TipQueue>();
    q->_bgRect = area;
    q->_upSliderPrefab = TipTemplate;
    return q;
  }

  // Idle tips may be in this list as well, so tests that let tips run out check activeSelf
  // themselves.
  std::vector<TipSlider*> Shown() const {
    std::vector<TipSlider*> out;
    area->GetComponentsInChildren(out);
    return out;
  }
  static float Y(TipSlider* tip) { return tip->node()->rect().localPosition().y; }
  static float Alpha(TipSlider* tip) { return tip->node()->GetComponent<CanvasGroup>()->alpha; }

  Runtime rt;
  Node* area = nullptr;
  TipQueue* queue = nullptr;
};

TEST_F(TipQueueTest, TipsShownInOneFrameStackOneHeightApart) {
  // Posted without a frame between them, so the stacking cannot rely on time having passed.
  for (const char* text : {"一", "二", "三"}) TipQueue::ShowTipAction(text);
  auto tips = Shown();
  ASSERT_EQ(tips.size(), 3u);
  // Each later tip moves the target up by one height: 100 + 2 × 80 = 260, then 180, then 100 for
  // the newest.
  EXPECT_FLOAT_EQ(tips[0]->TargetPos().y, 100 + 2 * kTipHeight);
  EXPECT_FLOAT_EQ(tips[1]->TargetPos().y, 100 + kTipHeight);
  EXPECT_FLOAT_EQ(tips[2]->TargetPos().y, 100);
  EXPECT_EQ(tips[0]->node()->GetComponent<Text>()->text, "一");
  // The targets are set at once, but the tips stay at their start until the clock moves.
  for (auto* tip : tips) EXPECT_FLOAT_EQ(Y(tip), 0);
  // Just short of one second, when the fade begins.
  rt.Advance(0.98, kFrame);
  for (int i = 0; i < 3; ++i) {
    // The tolerance is 5 × 80 / 60 + 0.01, about 6.7 units.
    EXPECT_NEAR(Y(tips[i]), tips[i]->TargetPos().y, 5 * kTipHeight * kFrame + 0.01f) << "risen to its target";
    EXPECT_FLOAT_EQ(Alpha(tips[i]), 1) << "opaque for the first second";
  }
}

TEST_F(TipQueueTest, ATipRisesFromItsStartThenFadesAndIsBackInItsStackAfterThreeSeconds) {
  TipQueue::ShowTipAction("技能加点成功");
  TipSlider* tip = Shown().at(0);
  // Half the area's height of 1000.
  EXPECT_EQ(tip->node()->rect().anchoredPosition.y, 500);
  const float startY = Y(tip);
  rt.Advance(0.5, kFrame);
  EXPECT_GT(Y(tip), startY);
  // Now at 2 s: one opaque second and half of the two-second fade, so alpha is 0.5.
  rt.Advance(1.5, kFrame);
  EXPECT_NEAR(Alpha(tip), 0.5f, 0.02f) << "halfway through its two-second fade";
  // At 2.95 s the tip is still active; the 0.1 s below carries it past three seconds and onto the
  // idle stack.
  rt.Advance(0.95, kFrame);
  EXPECT_TRUE(tip->node()->activeSelf());
  EXPECT_EQ(queue->IdleCount(TipType::UpSlider), 0u);
  rt.Advance(0.1, kFrame);
  EXPECT_FALSE(tip->node()->activeSelf());
  EXPECT_EQ(queue->IdleCount(TipType::UpSlider), 1u);
}

TEST_F(TipQueueTest, ALaterTipReusesTheIdleOneAndStillCountsOn) {
  TipQueue::ShowTipAction("first");
  TipSlider* first = Shown().at(0);
  // Longer than a tip's three seconds, so the first slider is idle when the second text comes.
  rt.Advance(3.5, kFrame);
  TipQueue::ShowTipAction("second");
  auto tips = Shown();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0], first);
  // The reused slider takes the next number, counted from 0, and not its old one. Its alpha must
  // be restored too, as it had faded out.
  EXPECT_EQ(first->Index(), 1);
  EXPECT_EQ(queue->ShowCount(), 2);
  EXPECT_FLOAT_EQ(Alpha(first), 1);
  // Its number is 1, yet as the newest tip it aims for the lowest place, 100.
  EXPECT_FLOAT_EQ(first->TargetPos().y, 100);
}

TEST_F(TipQueueTest, AnEmptyTextShowsNothingAndKeepsTheCount) {
  TipQueue::ShowTipAction("");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(queue->ShowCount(), 0);
}

// With no queue a tip is dropped, not kept: the next queue shows only what comes after it.
TEST_F(TipQueueTest, ADestroyedQueueNoLongerReceivesTipsAndTheNextStartsClean) {
  Node::Destroy(queue->node());  // and its area with it
  // Destroy takes effect with the frame, so one has to run before the queue has let go of the
  // event.
  rt.Tick(kFrame);
  // A handler left behind would call into a queue that no longer exists.
  EXPECT_TRUE(TipQueue::ShowTipAction.empty());
  TipQueue::ShowTipAction("nobody listens");

  TipQueue* next = MakeQueue(rt.scenes().ActiveScene().CreateRoot("next"));
  TipQueue::ShowTipAction("heard");
  const auto tips = Shown();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->node()->GetComponent<Text>()->text, "heard");
  EXPECT_EQ(next->ShowCount(), 1);
}

TEST_F(TipQueueTest, AQueueWithoutATemplateDropsTheTipWithAnError) {
  // Created before the tip is posted, so that it catches the error.
  LogCapture log;
  queue->_upSliderPrefab = nullptr;
  EXPECT_NO_THROW(TipQueue::ShowTipAction("lost"));
  EXPECT_TRUE(log.Contains("TipQueue has no tip template or tips area; tip dropped"));
  // A dropped tip takes no number.
  EXPECT_EQ(queue->ShowCount(), 0);
}

}  // namespace

namespace {

TEST_F(TipQueueTest, TheLatestEnabledBandPlacesNewTipsAndTheDefaultComesBack) {
  Node* screens = rt.scenes().ActiveScene().CreateRoot("screens");
  auto* skills = screens->AddChild("skills")->AddComponent<TipBand>();
  skills->baseY = 300;
  auto* cargo = screens->AddChild("cargo")->AddComponent<TipBand>();
  cargo->baseY = -200;
  rt.Tick(kFrame);
  // The three texts in this test differ on purpose: a repeated one would merely renew the newest
  // tip.
  TipQueue::ShowTipAction("一");
  EXPECT_FLOAT_EQ(area->rect().anchoredPosition.y, -200) << "the band enabled last";
  // With the later band off, the earlier one, still enabled, takes over again.
  cargo->node()->SetActive(false);
  TipQueue::ShowTipAction("二");
  EXPECT_FLOAT_EQ(area->rect().anchoredPosition.y, 300);
  // Immediate, so the band is gone before the next tip without a frame in between.
  Node::DestroyImmediate(skills->node());
  TipQueue::ShowTipAction("三");
  EXPECT_FLOAT_EQ(area->rect().anchoredPosition.y, 0) << "where the area was built";
}

TEST_F(TipQueueTest, TheSameTextAgainRenewsTheNewestTipWithItsCountInsteadOfStacking) {
  TipQueue::ShowTipAction("体力点数 +6");
  TipSlider* tip = Shown().at(0);
  rt.Advance(1.5, kFrame);  // fading already
  for (int i = 0; i < 3; ++i) TipQueue::ShowTipAction("体力点数 +6");
  ASSERT_EQ(Shown().size(), 1u);
  // The first showing counts: one and three repeats make ×4.
  EXPECT_EQ(tip->node()->GetComponent<Text>()->text, "体力点数 +6 ×4");
  EXPECT_FLOAT_EQ(Alpha(tip), 1) << "whole again";
  // A renewal is not a new tip, so the count stays at 1.
  EXPECT_EQ(queue->ShowCount(), 1);
  // 4.4 s after the first showing but 2.9 s after the last repeat, so the tip is still there.
  rt.Advance(2.9, kFrame);
  EXPECT_TRUE(tip->node()->activeSelf()) << "its three seconds start again";

  // Another text between two alike: each its own tip, the count starts over.
  TipQueue::ShowTipAction("健康点数 +6");
  TipQueue::ShowTipAction("体力点数 +6");
  auto tips = Shown();
  ASSERT_EQ(tips.size(), 3u);
  // Only the newest tip is compared with the new text. The older one with the same words is still
  // showing, but the repeat begins afresh without a count.
  EXPECT_EQ(tips[2]->node()->GetComponent<Text>()->text, "体力点数 +6");

  // Once its tip has gone, the same text is a new tip.
  rt.Advance(3.5, kFrame);
  TipQueue::ShowTipAction("体力点数 +6");
  int shown = 0;
  // Skips sliders that have gone idle; exactly one may be active.
  for (TipSlider* t : Shown())
    if (t->node()->activeSelf()) {
      ++shown;
      EXPECT_EQ(t->node()->GetComponent<Text>()->text, "体力点数 +6");
    }
  EXPECT_EQ(shown, 1);
}

TEST_F(TipQueueTest, InABandWithLittleRoomOlderTipsMakeWayRatherThanClimbPastIt) {
  auto* band = rt.scenes().ActiveScene().CreateRoot("cargo")->AddComponent<TipBand>();
  // 100 + 80 + 40 = 220: the second tip aims for 180 and reaches half its height above that. A
  // third, aiming for 260, no longer fits.
  band->room = 100 + kTipHeight + kTipHeight / 2;  // two tips, risen
  rt.Tick(kFrame);
  for (const char* text : {"一", "二", "三"}) TipQueue::ShowTipAction(text);
  auto tips = Shown();
  ASSERT_EQ(tips.size(), 3u);
  // A tip otherwise stays opaque for a second, so a lower alpha after 0.1 s means it was sent away
  // early.
  rt.Advance(0.1, kFrame);
  EXPECT_LT(Alpha(tips[0]), 1) << "the oldest fades at once";
  EXPECT_FLOAT_EQ(Alpha(tips[1]), 1);
  rt.Advance(0.2, kFrame);
  EXPECT_FALSE(tips[0]->node()->activeSelf());
  EXPECT_TRUE(tips[1]->node()->activeSelf());
  EXPECT_TRUE(tips[2]->node()->activeSelf());
  for (TipSlider* t : {tips[1], tips[2]}) EXPECT_LE(t->TargetTop(), band->room);
}

// A panel's band (one with room) takes its tips along when the panel closes; a screen's band
// (no room) leaves them to their three seconds.
TEST_F(TipQueueTest, APanelsTipsLeaveWithThePanelAScreensStay) {
  struct Case {
    const char* name;
    float room;
    bool tipStays;
  };
  for (const Case& c : {Case{"panel", 400, false}, Case{"screen", 0, true}}) {
    SCOPED_TRACE(c.name);
    Node* panel = rt.scenes().ActiveScene().CreateRoot(c.name);
    panel->AddComponent<TipBand>()->room = c.room;
    rt.Tick(kFrame);
    TipQueue::ShowTipAction(std::string("over the ") + c.name);
    TipSlider* tip = nullptr;
    // The slider from the case before may still be listed, so the active one is picked.
    for (TipSlider* t : Shown())
      if (t->node()->activeSelf()) tip = t;
    ASSERT_NE(tip, nullptr);
    rt.Advance(0.5, kFrame);
    EXPECT_FLOAT_EQ(Alpha(tip), 1) << "whole while its band is open";
    panel->SetActive(false);
    // The tip is 0.8 s old here, far from its normal end; if it is gone, closing the band did it.
    rt.Advance(0.3, kFrame);
    EXPECT_EQ(tip->node()->activeSelf(), c.tipStays);
    Node::DestroyImmediate(panel);
    rt.Advance(3.5, kFrame);  // every tip gone: the next case starts clean
  }
}

// Separate from TipQueueTest, whose own queue would also listen to ShowTipAction and take the same
// tips.
class TipLayerTest : public test_support::CleanStateTest {};

TEST_F(TipLayerTest, TipsAreWideAsTheirTextAndLetTapsThroughToTheControlBeneath) {
  DebugLog::SetEcho(false);
  Runtime rt;
  UiSystem::Install(rt);
  Button* button = nullptr;
  {
    BuildScope scope;
    Node* page = rt.scenes().ActiveScene().CreateRoot("page");
    page->rect().Stretch();
    button = look::AddButton(page, "buy", "购买", true, {0, -160}, {600, 200});
    BuildTipLayer(rt.scenes().ActiveScene());
  }
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  rt.Tick(kFrame);
  TipQueue::ShowTipAction("短");
  TipQueue::ShowTipAction("这是一条非常非常长的提示文字，它比最宽的提示条还要长得多，所以必须折成两行显示");
  std::vector<TipSlider*> tips;
  rt.scenes().ActiveScene().FindRoot("Tips")->GetComponentsInChildren(tips);
  ASSERT_EQ(tips.size(), 2u);
  const Rect shortTip = tips[0]->node()->rect().WorldRect(), longTip = tips[1]->node()->rect().WorldRect();
  EXPECT_LT(shortTip.width, longTip.width);
  EXPECT_LE(longTip.width, Canvas::kWidth);
  EXPECT_GT(longTip.height, shortTip.height) << "a text too long for one line wraps and the strip grows";
  // Makes the tap below meaningful: without this overlap the button would get it in any case.
  EXPECT_TRUE(longTip.Contains(button->node()->rect().WorldRect().center())) << "the tip lies over the button";
  // Tapped while the tip lies on top; the one click shows that the tip lets it through.
  EventSystem::Tap(button->node()->rect().WorldRect().center());
  rt.Tick(kFrame);
  EXPECT_EQ(clicks, 1);
  DebugLog::SetEcho(true);
}

}  // namespace
