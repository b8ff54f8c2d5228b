/*
 * These tests follow a task's result from where it is produced to whoever awaits it. A task runs
 * at once up to its first wait, and the runtime's virtual time then carries it on; a TaskSource is
 * completed by hand instead. Values and exceptions pass to the awaiter, while failures that nobody
 * awaits go to the log. The last group of concerns is lifetime: tasks and sources may outlive the
 * runtime, and handles may be given up early.
 */
#include "engine/routine/task.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"

using TaskTest = test_support::CleanStateTest;

using namespace engine;

namespace {

struct Host : Component {};

// Delay counts milliseconds, so the value is ready after 0.1 s of virtual time.
Task<int> Answer() {
  co_await Delay(100);
  co_return 42;
}

Task<int> Fails() {
  co_await Delay(10);
  throw std::runtime_error("no luck");
}

TEST_F(TaskTest, DelayCompletesOnTheVirtualClockAndHandsItsValueToTheAwaiter) {
  Runtime rt;
  int got = 0;
  double at = -1;
  auto body = [&]() -> Task<> {
    got = co_await Answer();
    at = Time::time;
  };
  auto outer = body();
  EXPECT_FALSE(outer.IsDone());
  // The delay is due on the tenth tick and two more are spare. The recorded time shows that the
  // awaiter resumed when it was due, not at the end of the loop.
  for (int i = 0; i < 12; ++i) rt.Tick(0.01);
  EXPECT_TRUE(outer.IsDone());
  EXPECT_EQ(got, 42);
  EXPECT_NEAR(at, 0.1, 1e-9);
}

TEST_F(TaskTest, ExceptionReachesTheAwaiter) {
  Runtime rt;
  std::string caught;
  auto body = [&]() -> Task<> {
    try {
      co_await Fails();
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
  };
  auto t = body();
  rt.Advance(0.1);
  EXPECT_EQ(caught, "no luck");
  EXPECT_TRUE(t.IsDone());
}

TEST_F(TaskTest, RoutineAwaitsATaskAndTaskSourceCompletesByHand) {
  Runtime rt;
  auto* host = rt.scenes().ActiveScene().CreateRoot("h")->AddComponent<Host>();
  TaskSource<std::string> source;
  std::string got;
  auto body = [&]() -> Routine { got = co_await source.task(); };
  host->StartRoutine(body());
  rt.Tick(0.016);
  EXPECT_EQ(got, "");
  source.SetResult("ok");
  // The result is checked only after another tick, so the test does not depend on the routine
  // resuming inside SetResult.
  rt.Tick(0.016);
  EXPECT_EQ(got, "ok");
}

TEST_F(TaskTest, SynchronousTaskIsDoneAtOnceAndLeavesNothingBehind) {
  Runtime rt;
  auto t = []() -> Task<int> { co_return 7; }();
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(t.Get(), 7);
  EXPECT_EQ(rt.scheduler().waitingTasks(), 0u);
}

TEST_F(TaskTest, TearingDownTheRuntimeDestroysWaitingTasks) {
  auto rt = std::make_unique<Runtime>();
  auto t = []() -> Task<> { co_await Delay(100000); }();
  EXPECT_EQ(rt->scheduler().waitingTasks(), 2u);  // the lambda and the Delay it awaits
  rt.reset();  // no leak, no crash (checked under the sanitizers)
  // The handle outlives the runtime and must still answer: a task destroyed while waiting counts
  // as not done.
  EXPECT_FALSE(t.IsDone());
}

// Takes the task by value so that it lives in the coroutine frame during the wait. A reference
// would dangle once the caller's temporary was gone.
Task<> AwaitIt(Task<int> t) { co_await t; }

TEST_F(TaskTest, ASourceCompletedAfterItsRuntimeIsGoneStillCompletes) {
  TaskSource<int> source;  // held by something that outlives the runtime, as a platform stand-in is
  {
    Runtime rt;
    auto waiting = AwaitIt(source.task());
    rt.Tick(0.016);
  }
  EXPECT_NO_THROW(source.SetResult(3));  // its awaiter went with the runtime: nothing to resume
  EXPECT_TRUE(source.done());
  EXPECT_EQ(source.task().Get(), 3);
}

TEST_F(TaskTest, UnobservedFailureIsLogged) {
  Runtime rt;
  LogCapture log;
  DebugLog::SetEcho(false);
  { auto t = Fails(); rt.Advance(0.05); }
  // Nobody awaited the task, and its handle has already gone out of scope, so the log is the only
  // place its failure can show.
  EXPECT_TRUE(log.Contains("no luck"));
}

TEST_F(TaskTest, ADetachedTaskRunsToItsEndAndItsFailureIsLogged) {
  Runtime rt;
  LogCapture log;
  DebugLog::SetEcho(false);
  bool finished = false;
  auto work = [&]() -> Task<> {
    co_await Delay(30);
    finished = true;
  };
  Task<> detached = work();
  // Detaching empties the handle but leaves the work running. The closure named work must still
  // outlive it, because the coroutine sets finished through its captures.
  detached.Detach();
  EXPECT_FALSE(detached.valid());
  Fails().Detach();
  rt.Advance(0.05);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(log.Contains("no luck"));
}

}  // namespace
