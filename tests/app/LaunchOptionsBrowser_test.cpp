// The browser build's launch options: what the page passes (web/pre.js) is read as the desktop's
// command line would read it, and anything else stops the launch instead of being ignored.
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::variant<LaunchOptions, int> Read(std::vector<std::string> args) {
  args.insert(args.begin(), "voyage");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ReadLaunchOptions(static_cast<int>(argv.size()), argv.data());
}

using Net = engine::NetworkReachability;

TEST(LaunchOptionsBrowser, ReadsWhatThePagePasses) {
  struct Case {
    std::vector<std::string> args;
    std::string dataDir, assets;
    Net network;
    bool reducedMotion, alreadyOpen;
  };
  const std::vector<Case> cases = {
      {{}, "", "streaming-default", Net::ReachableViaLocalAreaNetwork, false, false},
      {{"--data-dir", "/saves", "--assets", "/streaming", "--network", "local"},
       "/saves", "/streaming", Net::ReachableViaLocalAreaNetwork, false, false},
      {{"--data-dir", "/saves", "--assets", "/streaming", "--network", "none", "--reduced-motion"},
       "/saves", "/streaming", Net::NotReachable, true, false},
      {{"--network", "carrier", "--already-open"}, "", "streaming-default", Net::ReachableViaCarrierDataNetwork, false,
       true},
      // The page rewrites the network's value in place; the last one given counts.
      {{"--network", "none", "--network", "local"}, "", "streaming-default", Net::ReachableViaLocalAreaNetwork, false,
       false},
  };
  for (const Case& c : cases) {
    const auto read = Read(c.args);
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(read)) << ::testing::PrintToString(c.args);
    const LaunchOptions& o = std::get<LaunchOptions>(read);
    EXPECT_EQ(o.dataDir.value_or(""), c.dataDir) << ::testing::PrintToString(c.args);
    EXPECT_EQ(o.assetsDir, c.assets) << ::testing::PrintToString(c.args);
    EXPECT_EQ(o.network, c.network) << ::testing::PrintToString(c.args);
    EXPECT_EQ(o.reducedMotion, c.reducedMotion) << ::testing::PrintToString(c.args);
    EXPECT_EQ(o.alreadyOpenElsewhere, c.alreadyOpen) << ::testing::PrintToString(c.args);
    // Nothing the page cannot ask for is ever switched on.
    EXPECT_FALSE(o.headless || o.offscreen || o.acceptTerms || o.markFirstFrame || o.verbose || o.frames);
    EXPECT_TRUE(o.play.autoplay.empty() && o.play.code.empty() && !o.play.seed);
  }
}

TEST(LaunchOptionsBrowser, AnythingElseStopsTheLaunch) {
  const std::vector<std::vector<std::string>> cases = {
      {"--headless"},
      {"--seed", "3"},
      {"--data-dir"},                       // a value missing at the end
      {"--network", "wifi"},                // not a network the check knows
      {"--network"},
      {"/saves"},                           // a value without its name
      {"--data-dir", "/saves", "--verbose"},
  };
  for (const auto& args : cases) {
    const auto read = Read(args);
    ASSERT_TRUE(std::holds_alternative<int>(read)) << ::testing::PrintToString(args);
    EXPECT_EQ(std::get<int>(read), kBadCommandLineExitCode) << ::testing::PrintToString(args);
  }
}

}  // namespace
