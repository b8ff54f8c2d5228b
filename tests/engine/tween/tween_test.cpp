/*
 * These tests run tweens on plain floats and on components at 60 frames per second and check the
 * value at chosen frames. A tween reads its start through a getter, writes through a setter, and
 * ends by reaching its end, by being killed, or by losing its target. The tests keep apart three
 * signals of that end: the completion callback, IsComplete, and the completion task, which also
 * finishes when a tween is stopped early.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/routine/routine.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TweenTest : test_support::CleanStateTest {
  Runtime rt;
  // Depends on rt being declared first, since the root is created in its active scene.
  Node* root = rt.scenes().ActiveScene().CreateRoot("root");

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
};

// Waits a frame, so the fade starts inside a frame, then fades and notes the frame it resumed on.
struct Fader : Component {
  CanvasGroup* group = nullptr;
  // Stays at -1 until the fade has ended, so a test can tell "not resumed yet" from a frame
  // number.
  long resumedOn = -1;
  float alphaOnResume = -1;
  Routine FadeIn() {
    co_await Wait::NextFrame();
    // Awaits the tween's completion task, so the lines below run only once the fade has ended.
    co_await tween::Fade(group, 1, 0.4f).SetEase(Ease::Linear).completion();
    resumedOn = Time::frameCount;
    alphaOnResume = group->alpha;
  }
};

TEST_F(TweenTest, LinearFadeIsHalfwayAtMidTimeAndEndsOnItsLastFrame) {
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  Tween fade = tween::Fade(group, 1, 0.4f).SetEase(Ease::Linear);
  // 0.4 s is 24 frames, so a linear fade from 0 is at 0.5 after 12 of them.
  Frames(12);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5);
  // Frame 23 is one short of the end, so rounding must not finish the fade early.
  Frames(11);
  EXPECT_LT(group->alpha, 1);
  EXPECT_TRUE(fade.IsActive());
  Frames(1);  // frame 24: 0.4 s at 60 fps
  // Compared exactly, because the last frame has to land on the end value and not merely near it.
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(fade.IsComplete());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(tween::activeCount(), 0);
}

TEST_F(TweenTest, RoutineAwaitingAFadeMadeInsideAFrameResumesWhenItEnds) {
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  auto* fader = root->AddComponent<Fader>();
  fader->group = group;
  // The routine runs to its NextFrame wait here, outside any frame, and creates the fade during
  // frame 1.
  fader->StartRoutine(fader->FadeIn());
  Frames(24);
  EXPECT_EQ(fader->resumedOn, -1);
  Frames(1);  // made on frame 1, so it ends on frame 25
  EXPECT_EQ(fader->resumedOn, 25);
  EXPECT_EQ(fader->alphaOnResume, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  float x = 0;
  tween::To([&] { return x; }, [&](float v) { x = v; }, 1, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear);
  // Three frames are 0.05 s, half of the delay, so the setter has not changed x yet.
  Frames(3);
  EXPECT_EQ(x, 0);
  x = 0.5f;  // changed while the tween still waits
  Frames(9);  // 0.2 s: halfway through the tween
  // The tween is halfway from 0.5 to 1, which is 0.75. Had the start been read at creation, x
  // would be 0.5 here.
  EXPECT_NEAR(x, 0.75f, 1e-5);
  Frames(6);
  EXPECT_EQ(x, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweenSilentlyAndCompletesItsTask) {
  Node* child = root->AddChild("panel");
  auto* group = child->AddComponent<CanvasGroup>();
  group->alpha = 0;
  bool completed = false;
  Tween fade = tween::Fade(group, 1, 0.4f).OnComplete([&] { completed = true; });
  // Taken while the target is alive, to show that someone already waiting is released when the
  // target dies.
  Task<> done = fade.completion();
  Frames(5);
  Node::Destroy(child);
  Frames(30);  // the setter must never touch the dead group (ASan would see it)
  EXPECT_TRUE(done.IsDone());
  // The callback and IsComplete mean that the end value was reached, so both stay false even
  // though the task is done.
  EXPECT_FALSE(completed);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(fade.IsComplete());
  EXPECT_EQ(tween::activeCount(), 0);
}

// Six of 24 frames bring the linear fade to 0.25. Without completion it stays there and the
// callback is skipped; with completion it jumps to 1 and the callback runs. The completion task
// finishes in both cases.
TEST_F(TweenTest, KillByTargetStopsOrCompletes) {
  struct Case {
    bool complete;
    bool endValue;
    bool callback;
  };
  for (Case c : {Case{false, false, false}, Case{true, true, true}}) {
    // A new group for each case keeps the kill, which selects tweens by target, from touching
    // anything of the previous case.
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    bool called = false;
    Tween fade = tween::Fade(group, 1, 0.4f).SetEase(Ease::Linear).OnComplete([&] { called = true; });
    Frames(6);
    tween::Kill(group, c.complete);
    EXPECT_NEAR(group->alpha, c.endValue ? 1 : 0.25f, 1e-5) << c.complete;
    EXPECT_EQ(called, c.callback) << c.complete;
    EXPECT_TRUE(fade.completion().IsDone());
    Frames(30);
    EXPECT_NEAR(group->alpha, c.endValue ? 1 : 0.25f, 1e-5) << "nothing moves after the kill";
  }
}

TEST_F(TweenTest, ShortcutsReachTheirEnds) {
  Node* n = root->AddChild("n");
  auto* image = n->AddComponent<Image>();
  auto* group = n->AddComponent<CanvasGroup>();
  auto* source = n->AddComponent<AudioSource>();
  Node* m = root->AddChild("m");
  auto* text = m->AddComponent<Text>();
  group->alpha = 1;
  tween::Scale(n, {2, 2, 1}, 0.3f);
  tween::Move(n, {100, -50}, 0.3f);
  tween::Color(image, Color::Hex(0xFF0000), 0.3f);
  tween::Fade(text, 0.25f, 0.3f);
  tween::Fade(group, 0, 0.3f);
  tween::Fade(source, 0.2f, 0.3f);
  // All six run side by side, although four components or properties belong to the same node:
  // starting one does not replace another.
  EXPECT_EQ(tween::activeCount(), 6);
  // 0.3 s is exactly 18 frames, and the comparisons below expect the end values without tolerance.
  Frames(18);
  EXPECT_EQ(n->rect().localScale, (Vec3{2, 2, 1}));
  EXPECT_EQ(n->rect().anchoredPosition, (Vec2{100, -50}));
  EXPECT_EQ(image->color, Color::Hex(0xFF0000));
  EXPECT_EQ(text->color.a, 0.25f);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(source->volume(), 0.2f);
  EXPECT_EQ(tween::activeCount(), 0);
}

TEST_F(TweenTest, NullTargetGivesACompleteTween) {
  // The cast picks the overload, since a bare null pointer could match several Fade targets.
  Tween t = tween::Fade(static_cast<CanvasGroup*>(nullptr), 1, 0.4f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.completion().IsDone());
  t.Kill();  // harmless
}

// Tweens are reached through free functions, yet they must not outlive the runtime they were
// started under. The variable x is declared outside both runtimes, so a leftover tween would show
// up as a change to it.
TEST(TweenRuntimeTest, EachRuntimeGetsTheTweenPhaseAndOldTweensAreDropped) {
  float x = 0;
  {
    Runtime first;
    // Lasts a full second, so it is far from finished when its runtime is destroyed after one
    // frame.
    tween::To([&] { return x; }, [&](float v) { x = v; }, 1, 1);
    first.Tick(kFrame);
    EXPECT_GT(x, 0);
  }
  Runtime second;
  EXPECT_EQ(tween::activeCount(), 0);
  const float left = x;
  second.Advance(0.5);
  EXPECT_EQ(x, left) << "a tween of the old runtime ran on";
  float y = 0;
  // A new tween must still advance, which shows that the second runtime drives tweens as well.
  tween::To([&] { return y; }, [&](float v) { y = v; }, 1, 0.1f);
  second.Advance(0.2);
  EXPECT_EQ(y, 1);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack,
                 Ease::InOutSine}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << static_cast<int>(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << static_cast<int>(e);
    // An input past the end returns the end value, so a frame that overshoots the duration cannot
    // extrapolate.
    EXPECT_NEAR(Evaluate(e, 2), 1, 1e-6) << "clamped: " << static_cast<int>(e);
  }
  // Only the end points are fixed: between them this curve may leave the range from 0 to 1, so
  // setters have to accept such values.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1) << "back overshoots";
  EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
}

}  // namespace
