// Routine timing is exact in virtual time; nesting, stopping and deactivation end routines cleanly.
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// Carries the routines of most tests. It overrides neither Update nor FixedUpdate, so it does not
// by itself keep the runtime busy when a test reads QuietSeconds.
struct Host : Component {};

class RoutineTest : public test_support::CleanStateTest {
 protected:
  Runtime rt;
  // Declared after rt because its initializer uses rt, and members are initialized in declaration
  // order.
  Host* host = rt.scenes().ActiveScene().CreateRoot("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, PhysicsStepFadeReachesOneAfterExactlyTwentySteps) {
  float t = 0;
  int steps = 0;
  bool done = false;
  // A coroutine lambda reads its captures through the closure object, not from its own frame. The
  // closure therefore needs a name that outlives every resumption; passing a capturing temporary
  // to StartRoutine would leave the references dangling.
  auto body = [&]() -> Routine {
    while (t < 1) {
      // With a physics step of 0.02 each pass adds 0.05, so t reaches 1 on the twentieth pass.
      t += 2.5f * Time::fixedDeltaTime;
      ++steps;
      co_await Wait::FixedStep();
    }
    done = true;
  };
  host->StartRoutine(body());
  // The first pass runs inside StartRoutine, so after 19 ticks all 20 passes are counted but the
  // last wait is still pending. The twentieth tick resumes it and lets the loop end.
  for (int i = 0; i < 19; ++i) rt.Tick(0.02);
  EXPECT_FALSE(done);
  rt.Tick(0.02);
  EXPECT_TRUE(done);
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(Time::time, 0.4, 1e-9);
}

TEST_F(RoutineTest, SecondsResumeOnTheFirstFrameAtOrPastTheDeadline) {
  std::vector<double> wakes;
  auto body = [&]() -> Routine {
    co_await Wait::Seconds(0.5);
    wakes.push_back(Time::time);
    // Counts from the resumption at 0.5, which puts the deadline at 0.75.
    co_await Wait::Seconds(0.25);
    wakes.push_back(Time::time);
  };
  host->StartRoutine(body());
  for (int i = 0; i < 10; ++i) rt.Tick(0.1);
  ASSERT_EQ(wakes.size(), 2u);
  EXPECT_NEAR(wakes[0], 0.5, 1e-9);
  EXPECT_NEAR(wakes[1], 0.8, 1e-9);  // 0.75 falls between frames
}

TEST_F(RoutineTest, NextFrameUntilAndEndOfFrame) {
  int stage = 0;
  bool flag = false;
  auto body = [&]() -> Routine {
    stage = 1;
    co_await Wait::NextFrame();
    stage = 2;
    co_await Wait::Until([&] { return flag; });
    stage = 3;
    co_await Wait::EndOfFrame();
    stage = 4;
  };
  host->StartRoutine(body());
  EXPECT_EQ(stage, 1);  // runs to its first wait at once
  rt.Tick(0.016);
  EXPECT_EQ(stage, 2);
  rt.Tick(0.016);
  EXPECT_EQ(stage, 2);
  flag = true;
  // One tick covers two waits: Until sees the flag and sets stage 3, then the end of that same
  // frame sets stage 4.
  rt.Tick(0.016);
  EXPECT_EQ(stage, 4);
}

// Starts a routine from its Update and records the frame each resumption lands on.
struct FrameRecorder : Component {
  std::vector<long> frames;
  bool started = false;
  Routine Record() {
    frames.push_back(Time::frameCount);
    co_await Wait::NextFrame();
    frames.push_back(Time::frameCount);
    co_await Wait::NextFrame();
    frames.push_back(Time::frameCount);
  }

 protected:
  void Update() override {
    // exchange returns the old value, so only the first Update starts the routine.
    if (!std::exchange(started, true)) StartRoutine(Record());
  }
};

TEST_F(RoutineTest, NextFrameFromInsideAFrameWaitsForTheFollowingFrame) {
  auto* rec = host->node()->AddComponent<FrameRecorder>();
  for (int i = 0; i < 4; ++i) rt.Tick(0.016);
  // The start inside Update records frame 1. Had its wait ended within that same frame, 1 would
  // appear twice. The fourth tick shows that nothing more is recorded.
  EXPECT_EQ(rec->frames, (std::vector<long>{1, 2, 3}));
}

// The coroutine frame keeps only a reference to log, so the vector must outlive the routine.
// Logging id before the wait and id + 1 after it shows how far each child got.
Routine Child(std::vector<int>& log, int id) {
  log.push_back(id);
  co_await Wait::NextFrame();
  log.push_back(id + 1);
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirCallerWhenDone) {
  std::vector<int> log;
  auto body = [&]() -> Routine {
    co_await Child(log, 10);
    co_await Child(log, 20);
    log.push_back(99);
  };
  host->StartRoutine(body());
  // Each child waits one frame, so two ticks are the minimum and the third is spare. A frame lost
  // at both returns to the caller would leave 99 out of the log.
  for (int i = 0; i < 3; ++i) rt.Tick(0.016);
  EXPECT_EQ(log, (std::vector<int>{10, 11, 20, 21, 99}));
  EXPECT_EQ(host->runningRoutines(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheHostEndsItsRoutinesForGood) {
  int ticks = 0;
  auto body = [&]() -> Routine {
    // The loop has no exit of its own, so only the host can end this routine.
    for (;;) {
      ++ticks;
      co_await Wait::NextFrame();
    }
  };
  host->StartRoutine(body());
  rt.Tick(0.016);
  host->node()->SetActive(false);
  // Reactivated before any tick runs, so the routine must end at the deactivation itself, not at a
  // later check of the node's state. The count stays at 2: one from the start and one from the
  // first tick.
  host->node()->SetActive(true);
  rt.Tick(0.016);
  rt.Tick(0.016);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(host->runningRoutines(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndDeactivateItsOwnNode) {
  bool after = false;
  auto body = [&]() -> Routine {
    co_await Wait::NextFrame();
    // Runs while this coroutine is executing, so its frame has to survive until the next
    // suspension. The wait below is reached but never resumed.
    host->node()->SetActive(false);
    co_await Wait::NextFrame();
    after = true;
  };
  host->StartRoutine(body());
  rt.Tick(0.016);
  rt.Tick(0.016);
  EXPECT_FALSE(after);
  EXPECT_EQ(host->runningRoutines(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  int a = 0, b = 0;
  auto countA = [&]() -> Routine {
    for (;;) {
      ++a;
      co_await Wait::NextFrame();
    }
  };
  auto ha = host->StartRoutine(countA());
  auto countB = [&]() -> Routine {
    for (;;) {
      ++b;
      co_await Wait::NextFrame();
    }
  };
  host->StartRoutine(countB());
  // Routine A has only run to its first wait, so a stays at 1, while b gets one pass from its
  // start and one from the tick.
  host->StopRoutine(ha);
  rt.Tick(0.016);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  LogCapture log;
  DebugLog::SetEcho(false);
  bool reachedCatch = false;
  auto body = [&]() -> Routine {
    try {
      // The throw comes after a wait, so the exception has to travel from a resumed child into the
      // co_await of its caller. The temporary closure lives until the full expression ends, which
      // includes that suspension.
      co_await [&]() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
      }();
    } catch (const std::runtime_error&) {
      reachedCatch = true;
      // Without the rethrow the outer routine would end normally and leave no exception to log.
      throw;
    }
  };
  host->StartRoutine(body());
  rt.Tick(0.016);
  EXPECT_TRUE(reachedCatch);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(host->runningRoutines(), 0u);
}



// How long the window may sleep: until the next timer, or not at all while a wait needs each frame.
TEST_F(RoutineTest, QuietUntilTheNextTimerUnlessAWaitNeedsEveryFrame) {
  rt.Tick(0.1);
  EXPECT_EQ(rt.QuietSeconds(), std::numeric_limits<double>::infinity()) << "nothing waits";
  // Captures nothing, and s is copied into the coroutine frame, so the argument need not outlive
  // the call.
  auto timer = [](double s) -> Routine { co_await Wait::Seconds(s); };
  host->StartRoutine(timer(2));
  host->StartRoutine(timer(0.5));
  EXPECT_NEAR(rt.QuietSeconds(), 0.5, 1e-9);
  rt.Tick(0.2);
  // The nearer timer has 0.5 - 0.2 = 0.3 left; the other still has 1.8.
  EXPECT_NEAR(rt.QuietSeconds(), 0.3, 1e-9);
  const std::pair<const char*, std::function<Routine()>> frameWaits[] = {
      {"next frame", []() -> Routine { co_await Wait::NextFrame(); }},
      {"physics step", []() -> Routine { co_await Wait::FixedStep(); }},
      {"end of frame", []() -> Routine { co_await Wait::EndOfFrame(); }},
      {"condition", []() -> Routine { co_await Wait::Until{[] { return false; }}; }},
  };
  for (const auto& [name, body] : frameWaits) {
    Routine r = body();
    host->StartRoutine(std::move(r));
    EXPECT_EQ(rt.QuietSeconds(), 0) << name;
    // In the first pass this also ends the two timers above, as they run on the same host. Later
    // passes have only their own frame wait.
    host->StopAllRoutines();
    rt.Tick(0.01);
  }
  EXPECT_GT(rt.QuietSeconds(), 0) << "the frame waits are gone with their routines";
}

// A timer that input cuts short: it wakes at its time or on the first frame its input holds, and
// meanwhile the window may sleep until its time (it is no frame wait).
TEST_F(RoutineTest, SecondsOrInputWakesAtItsTimeOrOnTheFrameOfTheInput) {
  rt.Tick(0.1);
  struct Case {
    const char* name;
    int inputOnFrame;  // 0: none
    double wakesAt;
  };
  for (const Case& c : {Case{"no input", 0, 0.5}, Case{"input on the 3rd frame", 3, 0.3}}) {
    bool input = false;
    // Negative means not yet woken; the frame loop below stops once this holds a real time.
    double woke = -1;
    const double start = Time::time;
    auto body = [&]() -> Routine {
      co_await Wait::SecondsOrInput(0.5, [&] { return input; });
      woke = Time::time - start;
    };
    host->StartRoutine(body());
    EXPECT_NEAR(rt.QuietSeconds(), 0.5, 1e-9) << c.name;
    for (int frame = 1; frame <= 10 && woke < 0; ++frame) {
      // True for a single frame. With inputOnFrame 0 it never is, since frames count from 1.
      input = frame == c.inputOnFrame;
      rt.Tick(0.1);
    }
    EXPECT_NEAR(woke, c.wakesAt, 1e-9) << c.name;
  }
  // A routine stopped while it waits is forgotten: its condition, which may refer to it, is not asked.
  bool asked = false;
  // The condition assigns rather than compares, so being asked even once leaves a trace.
  auto stopped = [&]() -> Routine { co_await Wait::SecondsOrInput(1, [&] { return asked = true; }); };
  host->StartRoutine(stopped());
  host->StopAllRoutines();
  rt.Tick(0.1);
  EXPECT_FALSE(asked);
  EXPECT_EQ(rt.QuietSeconds(), std::numeric_limits<double>::infinity()) << "nothing waits any more";
}

// An animation stepped in Update or FixedUpdate keeps the frames coming; a follower of input does not.
struct Animated : Component {
  // The empty body is enough: having the override is what keeps frames coming, not any work done
  // in it.
  void Update() override {}
};
struct Stepped : Component {
  void FixedUpdate() override {}
};
struct Follower : Component {
  Follower() { SetUpdateFollowsInput(); }
  void Update() override {}
};

TEST_F(RoutineTest, UpdatesKeepTheRuntimeBusyUnlessTheyFollowInput) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  n->AddComponent<Follower>();
  rt.Tick(0.1);
  EXPECT_GT(rt.QuietSeconds(), 0) << "follows input only";
  // Both nodes exist before the first pass, but the second has no component yet and so does not
  // disturb the first check.
  for (Node* busy : {n->AddChild("animated"), n->AddChild("stepped")}) {
    if (busy->name == "animated") busy->AddComponent<Animated>();
    else busy->AddComponent<Stepped>();
    rt.Tick(0.1);
    EXPECT_EQ(rt.QuietSeconds(), 0) << busy->name;
    // Needed for the next pass too: a component left active would keep the runtime busy and hide
    // what the second one does.
    busy->SetActive(false);
    rt.Tick(0.1);
    EXPECT_GT(rt.QuietSeconds(), 0) << busy->name << " gone";
  }
}

}  // namespace
