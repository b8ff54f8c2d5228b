/*
 * These tests drive the process-wide host through Call, Post, Pump and Launch and record what
 * reaches the registered entry points. Replies are queued, not delivered inside the call, so a
 * check makes its request, pumps, and then expects the callback.
 */
#include "engine/platform/host.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/CleanStateTest.h"

using HostTest = test_support::CleanStateTest;

using namespace engine;

TEST_F(HostTest, DesktopHostAnswersPermissionRequestsOnTheNextDelivery) {
  std::vector<std::string> got;
  Host::RegisterEntryPoint("CheckSelfReadPermissionEnd", [&](const std::string&) { got.push_back("read"); });
  Host::RegisterEntryPoint("CheckSelfLocalPermissionEnd", [&](const std::string&) { got.push_back("local"); });
  Host::Call("onCheckWriteRequest");
  EXPECT_TRUE(got.empty());  // never inside the call itself
  Host::Pump();
  EXPECT_EQ(got, (std::vector<std::string>{"read"}));
  Host::Call("onCheckLocalRequest");
  Host::Pump();
  EXPECT_EQ(got, (std::vector<std::string>{"read", "local"}));
}

TEST_F(HostTest, PostsMadeWhileDeliveringWaitForTheNextPump) {
  int n = 0;
  // The handler posts again while Pump is delivering to it. The second post leaves out "again", so
  // the chain stops at n == 2.
  Host::RegisterEntryPoint("E", [&](const std::string& arg) {
    ++n;
    if (arg == "again") Host::Post("E");
  });
  Host::Post("E", "again");
  Host::Pump();
  EXPECT_EQ(n, 1);
  Host::Pump();
  EXPECT_EQ(n, 2);
}

TEST_F(HostTest, DesktopHostReportsTheLanguageAtLaunch) {
  // Installed before Launch because the constructor's tag is what GetLanguageType later receives.
  Host::Install(std::make_unique<DesktopHost>("ja-JP"));
  std::vector<std::string> got;
  Host::RegisterEntryPoint("GetLanguageType", [&](const std::string& tag) { got.push_back(tag); });
  Host::Launch();
  EXPECT_TRUE(got.empty());
  Host::Pump();
  EXPECT_EQ(got, (std::vector<std::string>{"ja-JP"}));
}
