#include "engine/platform/host.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

TEST(HostTest, DesktopHostAnswersPermissionRequestsOnTheNextDelivery) {
  Host::Install(nullptr);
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
  Host::UnregisterEntryPoint("CheckSelfReadPermissionEnd");
  Host::UnregisterEntryPoint("CheckSelfLocalPermissionEnd");
}

TEST(HostTest, PostsMadeWhileDeliveringWaitForTheNextPump) {
  Host::Install(nullptr);
  int n = 0;
  Host::RegisterEntryPoint("E", [&](const std::string& arg) {
    ++n;
    if (arg == "again") Host::Post("E");
  });
  Host::Post("E", "again");
  Host::Pump();
  EXPECT_EQ(n, 1);
  Host::Pump();
  EXPECT_EQ(n, 2);
  Host::UnregisterEntryPoint("E");
}

TEST(HostTest, DesktopHostReportsTheLanguageAtLaunch) {
  Host::Install(std::make_unique<DesktopHost>("ja-JP"));
  std::vector<std::string> got;
  Host::RegisterEntryPoint("GetLanguageType", [&](const std::string& tag) { got.push_back(tag); });
  Host::Launch();
  EXPECT_TRUE(got.empty());
  Host::Pump();
  EXPECT_EQ(got, (std::vector<std::string>{"ja-JP"}));
  Host::UnregisterEntryPoint("GetLanguageType");
  Host::Install(nullptr);
}
