// The frame loop's hooks: every hook of a phase runs each frame, whatever the hooks do to the list.
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(RuntimeTest, AHookRemovingItselfOrAnotherDoesNotSkipItsNeighbours) {
  Runtime rt;
  std::vector<std::string> ran;
  int once = 0, victim = 0;
  once = rt.AddHook(FramePhase::Tweens, [&] {
    ran.push_back("once");
    rt.RemoveHook(once);
  });
  rt.AddHook(FramePhase::Tweens, [&] { ran.push_back("after-once"); });
  rt.AddHook(FramePhase::Tweens, [&] {
    ran.push_back("remover");
    rt.RemoveHook(victim);
  });
  victim = rt.AddHook(FramePhase::Tweens, [&] { ran.push_back("victim"); });
  rt.AddHook(FramePhase::Tweens, [&] { ran.push_back("last"); });

  rt.Tick(0.016);
  EXPECT_EQ(ran, (std::vector<std::string>{"once", "after-once", "remover", "last"}));
  ran.clear();
  rt.Tick(0.016);
  EXPECT_EQ(ran, (std::vector<std::string>{"after-once", "remover", "last"}));
}

}  // namespace
