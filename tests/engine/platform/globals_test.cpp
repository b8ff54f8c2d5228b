// One reset puts the platform's process-wide state back as a fresh process has it, whatever a case
// changed: installed sources, the host, the store, the clock of the frame.
#include "engine/core/globals.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"

using namespace engine;

namespace {

struct CountingHost final : HostImpl {
  int calls = 0;
  void Call(const std::string&, const std::string&) override { ++calls; }
  std::string systemLanguage() override { return "xx"; }
};

TEST(GlobalsTest, ResetAllReturnsThePlatformToItsStartValues) {
  Clock::Set({2001, 2, 3, 4, 5, 6});
  Network::Set(NetworkReachability::NotReachable);
  Paths::SetStreamingAssetsPath("/somewhere/else");
  Application::SetVersion("9.9.9");
  Application::Quit();
  Host::Install(std::make_unique<CountingHost>());
  Host::RegisterEntryPoint("E", [](const std::string&) {});
  Host::Call("op");
  Prefs::UseMemory();
  Prefs::SetInt("k", 1);
  Time::frameCount = 42;
  Time::fixedDeltaTime = 0.5f;

  Globals::ResetAll();

  EXPECT_NE(Clock::Now().year, 2001);
  EXPECT_EQ(Network::reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Paths::streamingAssetsPath(), "streaming");
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_NE(Host::systemLanguage(), "xx");
  EXPECT_TRUE(Host::callLog().empty());
  EXPECT_FALSE(Prefs::IsOpen());
  EXPECT_FALSE(Prefs::HasKey("k"));
  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

}  // namespace
