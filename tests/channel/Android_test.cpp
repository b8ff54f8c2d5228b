/*
 * Drives the Android bridge and reads the host's call log to see which operations reached it and
 * how often. Calls to the activity and posts to the interface thread are logged at once, while
 * answers and posted work wait for a later frame. The tests of delayed work therefore check on
 * both sides of Frames(1).
 */
#include "channel/Android.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ChannelFixture.h"
#include "engine/platform/host.h"

namespace {

long CountCalls(const std::string& op) {
  const auto& calls = engine::Host::callLog();
  return std::count(calls.begin(), calls.end(), op);
}

TEST_F(ChannelTest, TheActivityIsReadOnceAndKept) {
  // Compares addresses, so GetActivity and Main must hand out the same object and not two equal
  // ones.
  const AndroidActivity* first = &Android::I()->GetActivity();
  EXPECT_EQ(&Android::I()->Main(), first);
  EXPECT_EQ(CountCalls(Android::kReadCurrentActivity), 1);
}

TEST_F(ChannelTest, ActivityMethodsReachTheHostAndItsAnswersComeBackOnALaterFrame) {
  int answered = 0;
  engine::Host::RegisterEntryPoint("CheckSelfReadPermissionEnd", [&](const std::string&) { ++answered; });
  Android::I()->Main().Call("onCheckWriteRequest");
  EXPECT_EQ(CountCalls("onCheckWriteRequest"), 1);
  EXPECT_EQ(answered, 0);
  Frames(1);
  EXPECT_EQ(answered, 1);
}

TEST_F(ChannelTest, InterfaceThreadWorkRunsLaterInOrder) {
  std::vector<int> ran;
  Android::I()->RunOnUIThread([&] { ran.push_back(1); });
  Android::I()->RunOnUIThread([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(CountCalls(Android::kRunOnUiThread), 2);
  Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(ChannelTest, AToastIsShownOnTheInterfaceThreadAsATip) {
  Android::I()->ShowToast("已保存");
  Android::I()->ShowToast("");
  // Only the post has happened so far. The toast is logged when the posted work runs.
  EXPECT_EQ(CountCalls(Android::kShowToast), 0);
  Frames(1);
  EXPECT_EQ(CountCalls(Android::kShowToast), 2);  // the empty toast is shown too
  EXPECT_EQ(tips, (std::vector<std::string>{"已保存", ""}));
}

}  // namespace
