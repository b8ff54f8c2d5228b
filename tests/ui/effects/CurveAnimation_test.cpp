/*
 * Steps the curve animations through simulated time, 50 steps a second, and checks when a pass
 * starts, turns, ends or holds still. The fixture's Make puts an animation on a fresh node and
 * gives it a curve that records each progress value and an end action that counts. Tests call
 * Steps to advance the runtime, then compare the recorded values, the count and the node's
 * position, scale, angle or colour. Both records belong to the fixture, so several animations in
 * one test write to the same ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "ui/effects/CurveAnimation.h"

using namespace engine;

namespace {

constexpr double kStep = 0.02;  // one physics step per frame: 50 steps per second

class CurveAnimationTest : public test_support::CleanStateTest {
 protected:
  // An animation on a fresh node whose curve records every progress it is asked for.
  template <class A>
  A* Make(CurveAnimation::循环类型 type, float delay = 0, bool runOnEnable = true) {
    // Holds back the animation's start until the scope closes, so a run on enabling already finds
    // its type, delay, recording curve and end action.
    BuildScope scope;
    Node* n = rt.scenes().ActiveScene().CreateRoot("animated");
    n->AddComponent<Image>();
    auto* anim = n->AddComponent<A>();
    anim->类型 = type;
    anim->开始延迟 = delay;
    anim->激活时运行 = runOnEnable;
    // Returns the progress unchanged, so the blend is linear and the record shows exactly what the
    // animation asked for.
    anim->动画曲线 = [this](float p) {
      progress.push_back(p);
      return p;
    };
    anim->结束执行.Add([this] { ++ends; });
    return anim;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kStep);
  }

  Runtime rt;
  std::vector<float> progress;
  int ends = 0;
};

using Loop = CurveAnimation::循环类型;

TEST_F(CurveAnimationTest, RunOnceStepsFiftyTimesASecondUpToOneThenDisablesAndEndsOnce) {
  auto* anim = Make<物体位置变化>(Loop::执行一次);
  anim->结束位置 = {100, 0, 0};
  // Ten steps more than a pass needs, so any value or end action after the end would show up.
  Steps(60);
  ASSERT_EQ(progress.size(), 51u) << "p = 0, 0.02, ... 1";
  for (size_t k = 0; k < progress.size(); ++k) EXPECT_NEAR(progress[k], 0.02f * k, 1e-5f) << k;
  // Exact, though adding 0.02 fifty times in floating point need not give 1: the last value has to
  // be set to the end itself.
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->enabled());
  EXPECT_FALSE(anim->playing);
  EXPECT_EQ(anim->node()->rect().localPosition().x, 100) << "the last position stays";
}

TEST_F(CurveAnimationTest, PlayWhileRunningDoesNothingAndStopThenPlayRestartsAfterTheDelay) {
  auto* anim = Make<物体位置变化>(Loop::执行一次, 0.1f);
  // 0.3 s, well past the 0.1 s delay, so Play below meets a run under way.
  Steps(15);
  const size_t before = progress.size();
  anim->Play();
  Steps(1);
  // A second run beside the first would have recorded two values in this step.
  EXPECT_EQ(progress.size(), before + 1) << "one run only";
  anim->Stop();
  EXPECT_FALSE(anim->playing);
  EXPECT_EQ(anim->runningRoutines(), 0u);
  progress.clear();
  anim->Play();
  // Four steps are 0.08 s, short of the 0.1 s delay; three more make 0.14 s and the pass has
  // begun.
  Steps(4);
  EXPECT_TRUE(progress.empty()) << "waits its start delay again";
  Steps(3);
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.front(), 0);
  EXPECT_EQ(ends, 0) << "a stopped pass has no end actions";
}

TEST_F(CurveAnimationTest, NormalLoopEndsOncePerPass) {
  Make<物体大小变化>(Loop::普通循环);
  // Three passes of 50 steps and one step more.
  Steps(151);
  EXPECT_EQ(ends, 3);
  EXPECT_FLOAT_EQ(progress.front(), 0) << "applies progress 0 before any time is added";
  // A loop wraps back to 0 instead of showing 1, so the end value itself is never asked for.
  EXPECT_LT(*std::max_element(progress.begin(), progress.end()), 1.0f);
}

TEST_F(CurveAnimationTest, PingPongTurnsAtBothEndsAndNeverEnds) {
  auto* anim = Make<物体角度变化>(Loop::乒乓循环);
  anim->结束角度 = {0, 0, 90};
  // 2.6 s: up for one second, down for one, and part of the way up again.
  Steps(130);
  EXPECT_EQ(ends, 0);
  auto peak = std::max_element(progress.begin(), progress.end());
  // The turn may miss 1 by up to a step of 0.02, hence the tolerance just above it.
  EXPECT_NEAR(*peak, 1.0f, 0.021f);
  // Thirty values before the end is about 2 s in, near the bottom of the swing, which shows that
  // it came back down.
  EXPECT_LT(progress[progress.size() - 30], *peak);
  EXPECT_TRUE(std::is_sorted(progress.begin(), peak));
  EXPECT_TRUE(anim->playing);
  const float z = anim->node()->rect().localEulerAngles.z;
  EXPECT_GE(z, 0);
  EXPECT_LE(z, 90) << "the factor is clamped";
}

TEST_F(CurveAnimationTest, EachAnimationEndsARunOnceItsOwnWay) {
  auto* size = Make<物体大小变化>(Loop::执行一次);
  size->结束大小 = {2, 2, 2};
  auto* angle = Make<物体角度变化>(Loop::执行一次);
  angle->结束角度 = {0, 0, 45};
  auto* colour = Make<颜色变化>(Loop::执行一次);
  colour->结束颜色 = Color::Black();
  Steps(60);
  // One end action from each of the three animations, as they share the counter.
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(size->node()->rect().localScale, (Vec3{2, 2, 2})) << "exactly the end scale";
  EXPECT_FALSE(size->enabled());
  EXPECT_FALSE(angle->enabled());
  EXPECT_TRUE(colour->enabled()) << "the colour animation stays enabled";
  EXPECT_TRUE(colour->playing);
  progress.clear();
  colour->Play();
  Steps(5);
  EXPECT_TRUE(progress.empty()) << "still 'playing': Play does nothing";
  // Clears the playing flag and puts the start colour back; after that Play works again, and asks
  // for its first progress at once, without a step.
  colour->ResetToBegain();
  EXPECT_FALSE(colour->playing);
  EXPECT_EQ(colour->node()->GetComponent<Image>()->color, Color::White());
  colour->Play();
  EXPECT_FALSE(progress.empty());
}

TEST_F(CurveAnimationTest, ResetToBeginAppliesTheStartAndEndsThePassAtItsNextStep) {
  auto* anim = Make<物体位置变化>(Loop::执行一次);
  anim->初始位置 = {10, 0, 0};
  anim->结束位置 = {110, 0, 0};
  Steps(20);
  // Applies the start but leaves the component enabled. The running pass notices at its next step,
  // where it runs its end actions and disables itself without jumping to the end position.
  anim->ResetToBegin();
  EXPECT_FLOAT_EQ(anim->node()->rect().localPosition().x, 10);
  EXPECT_TRUE(anim->enabled());
  Steps(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->enabled());
  EXPECT_FLOAT_EQ(anim->node()->rect().localPosition().x, 10);
}

TEST_F(CurveAnimationTest, DisablingStopsTheRunAndEnablingStartsAgain) {
  auto* anim = Make<物体位置变化>(Loop::普通循环);
  Steps(10);
  anim->SetEnabled(false);
  EXPECT_FALSE(anim->playing);
  EXPECT_EQ(anim->runningRoutines(), 0u);
  progress.clear();
  // Enabling starts a new run within the call itself: progress 0 is recorded before any step.
  anim->SetEnabled(true);
  EXPECT_FLOAT_EQ(progress.at(0), 0);
}

TEST_F(CurveAnimationTest, TheCurveShapesTheBlendAndIsClamped) {
  // Not run on enabling, so the end position and the new curve are in place before the first
  // progress is applied. This curve replaces the recording one.
  auto* anim = Make<物体位置变化>(Loop::执行一次, 0, /*runOnEnable=*/false);
  anim->结束位置 = {100, 0, 0};
  anim->动画曲线 = [](float p) { return 2 * p; };
  anim->Play();
  Steps(10);
  // Ten steps give p = 0.2, which the curve doubles to 0.4: 40 of 100.
  EXPECT_NEAR(anim->node()->rect().localPosition().x, 40, 1e-3f);
  Steps(20);
  // At 30 steps p = 0.6 and the curve gives 1.2; the clamp keeps the position at 100 instead of
  // 120, though the pass is not over yet.
  EXPECT_FLOAT_EQ(anim->node()->rect().localPosition().x, 100);
}

}  // namespace

TEST_F(CurveAnimationTest, APassThatIsNotAWholeNumberOfStepsStillEndsOnItsEndValue) {
  auto* anim = Make<物体位置变化>(Loop::执行一次);
  anim->单次时间 = 0.35f;  // 17.5 steps
  anim->结束位置 = {100, 0, 0};
  Steps(30);
  // The eighteenth step would reach 18 / 17.5, beyond 1, so the last progress must be cut to
  // exactly 1.
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(anim->node()->rect().localPosition().x, 100);
}

// With reduced motion a move lands on its end value at the next step and a looping move holds
// still; a colour change still runs its course.
TEST_F(CurveAnimationTest, ReducedMotionLandsMovesAtOnceAndHoldsLoopsStill) {
  // Set before Make, which already starts the run.
  Time::reducedMotion = true;
  auto* move = Make<物体位置变化>(Loop::执行一次);
  move->结束位置 = {100, 0, 0};
  // Two steps in place of the fifty a full pass takes; the end action and the disabling must still
  // happen.
  Steps(2);
  EXPECT_EQ(move->node()->rect().localPosition().x, 100);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(move->enabled());

  progress.clear();
  auto* spin = Make<物体角度变化>(Loop::普通循环);
  spin->结束角度 = {0, 0, 360};
  Steps(30);
  EXPECT_EQ(progress, std::vector<float>{0}) << "one pose, held";

  progress.clear();
  Make<颜色变化>(Loop::执行一次);
  Steps(60);
  EXPECT_EQ(progress.size(), 51u) << "a colour change is not motion";
}
