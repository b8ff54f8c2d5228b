/*
 * These tests build sequences of tweens, intervals and callbacks, run them at a fixed 60 frames
 * per second, and compare a log of names and frame numbers with the expected timeline. Steps write
 * to the fixture's x and add their name to the log on completion. Frame numbers count from the
 * last Restart, so several cases can share one runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// At this rate 0.1 s is 6 frames and 0.2 s is 12, which gives the frame numbers expected below.
constexpr double kFrame = 1.0 / 60.0;

struct SequenceTest : test_support::CleanStateTest {
  Runtime rt;
  std::vector<std::string> log;
  float x = 0;
  long origin = 0;  // frame numbers in the log count from here

  // The runtime's frame count runs on between cases, so the origin moves up to it instead of the
  // count being reset.
  void Restart() {
    log.clear();
    x = 0;
    origin = Time::frameCount;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount - origin)); }
  // A linear tween of `x` that notes when it completes.
  Tween Step(const std::string& name, float end, float seconds) {
    // The name is captured by value because the completion callback runs long after Step has
    // returned. The tween also holds this, so the fixture must outlive it.
    return tween::To([this] { return x; }, [this](float v) { x = v; }, end, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { Note(name); });
  }
  // A tween of nothing in particular.
  static Tween Quiet(float seconds) {
    // Static so that the getter and setter need no capture and stay valid however long the tween
    // runs.
    static float sink = 0;
    return tween::To([] { return sink; }, [](float v) { sink = v; }, 1, seconds);
  }
  Tween Silent(float seconds) { return Quiet(seconds).OnComplete([this] { Note("joined"); }); }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackCompleteInTimelineOrder) {
  Sequence s;
  // A covers frames 0 to 12 and B 12 to 24. The joined tween starts with B and lasts 6 frames,
  // ending at 18. The interval then runs from 24 to 30, where the callback comes before the
  // sequence's own completion.
  s.Append(Step("A", 1, 0.2f))
      .Append(Step("B", 0, 0.2f))
      .Join(Silent(0.1f))
      .AppendInterval(0.1f)
      .AppendCallback([this] { Note("callback"); })
      .OnComplete([this] { Note("done"); });
  Frames(40);
  EXPECT_EQ(log, (std::vector<std::string>{"A@12", "joined@18", "B@24", "callback@30", "done@30"}));
}

TEST_F(SequenceTest, AStepReadsItsStartWhenTheSequenceReachesIt) {
  Sequence s;
  s.Append(Step("up", 1, 0.2f)).Append(Step("down", 0, 0.2f));
  // Frame 18 is halfway through the second step, so x falls from 1 to 0.5. A start value read
  // while building would have been 0 and would have left x at 0.
  Frames(18);
  EXPECT_NEAR(x, 0.5f, 1e-5) << "down starts from 1, where up ended";
}

TEST_F(SequenceTest, JoinStartsWithTheLastAppendedItem) {
  struct Case {
    const char* name;
    void (*build)(Sequence&, Tween other, Tween joined);
    const char* expected;
  };
  // The joined tween lasts 6 frames, so its log entry gives away its start. The last item begins
  // at frame 6 for the tween, 12 for the second interval and 18 for the callback, which gives 12,
  // 18 and 24.
  const Case cases[] = {
      {"a tween", [](Sequence& s, Tween o, Tween j) { s.AppendInterval(0.1f).Append(o).Join(j); }, "joined@12"},
      {"an interval", [](Sequence& s, Tween, Tween j) { s.AppendInterval(0.2f).AppendInterval(0.3f).Join(j); },
       "joined@18"},
      {"a callback", [](Sequence& s, Tween, Tween j) { s.AppendInterval(0.3f).AppendCallback([] {}).Join(j); },
       "joined@24"},
  };
  for (const Case& c : cases) {
    Restart();
    Sequence s;
    // Cases that ignore the first tween are unaffected by it, since it writes nothing to the log.
    c.build(s, Quiet(0.2f), Silent(0.1f));
    Frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{c.expected})) << "join after " << c.name;
  }
}

TEST_F(SequenceTest, ATweenInASequenceWaitsForItsTurn) {
  Tween t = Step("late", 1, 0.2f);
  Sequence s;
  s.AppendInterval(0.2f).Append(t);
  EXPECT_EQ(tween::activeCount(), 1) << "only the sequence runs at the top";
  Frames(12);
  EXPECT_EQ(x, 0);
  Frames(12);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"late@24"}));
}

// Frame 6 is halfway through A. Completing from there runs each remaining step and callback in
// timeline order within that frame and leaves x at B's end. Stopping runs no callbacks and leaves
// x at 0.5. Both ways finish the completion tasks, so an awaiter is released either way.
TEST_F(SequenceTest, KillingASequenceCompletesOrStopsEveryStep) {
  for (bool complete : {false, true}) {
    Restart();
    Sequence s;
    Tween second = Step("B", 2, 0.2f);
    s.Append(Step("A", 1, 0.2f)).AppendCallback([this] { Note("callback"); }).Append(second).OnComplete([this] {
      Note("done");
    });
    Frames(6);
    s.tween().Kill(complete);
    EXPECT_TRUE(s.completion().IsDone());
    EXPECT_TRUE(second.completion().IsDone());
    if (complete) {
      EXPECT_EQ(log, (std::vector<std::string>{"A@6", "callback@6", "B@6", "done@6"}));
      EXPECT_EQ(x, 2);
    } else {
      EXPECT_TRUE(log.empty());
      EXPECT_NEAR(x, 0.5f, 1e-5);
    }
    Frames(30);
    EXPECT_EQ(log.size(), complete ? 4u : 0u) << "nothing runs after the kill";
  }
}

TEST_F(SequenceTest, EmptySequenceCompletesOnTheNextFrame) {
  Sequence s;
  s.OnComplete([this] { Note("done"); });
  // Even with no items, completion waits for a tick, which leaves time to attach OnComplete after
  // construction.
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"done@1"}));
}

}  // namespace
