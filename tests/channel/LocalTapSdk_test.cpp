/*
 * Checks how a comma-separated settings text is parsed, where an empty result means success and
 * other text describes the problem.
 */
#include "channel/LocalTapSdk.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalTapSdkSettingsTest, ReadsEveryKey) {
  LocalTapSdkSettings s;
  EXPECT_EQ(LocalTapSdkSettings::Parse("stored=1, login=cancel,profile=fail,init=fail,anti=1030/0/500,frames=3,openid=abc", s), "");
  EXPECT_TRUE(s.storedSignIn);
  EXPECT_EQ(s.signIn, LocalSignIn::Cancel);
  EXPECT_TRUE(s.profileFails);
  EXPECT_TRUE(s.initFails);
  EXPECT_EQ(s.antiCodes, (std::vector<int>{1030, 0, 500}));
  EXPECT_EQ(s.replyFrames, 3);
  EXPECT_EQ(s.openid, "abc");
  // Parses into the same object again, so signIn has to change from Cancel to Fail.
  EXPECT_EQ(LocalTapSdkSettings::Parse("login=fail", s), "");
  EXPECT_EQ(s.signIn, LocalSignIn::Fail);
  EXPECT_EQ(LocalTapSdkSettings::Parse("", s), "");
}

TEST(LocalTapSdkSettingsTest, NamesTheBadPair) {
  for (const char* text : {"login=maybe", "anti=", "anti=500/x", "frames=0", "stored", "colour=blue", "openid="}) {
    LocalTapSdkSettings s;
    std::string problem = LocalTapSdkSettings::Parse(text, s);
    EXPECT_NE(problem, "") << text;
    // The first four characters are enough to recognise the pair: "anti=500/x" must give a message
    // containing "anti".
    EXPECT_NE(problem.find(std::string(text).substr(0, 4)), std::string::npos) << problem;
  }
}

}  // namespace
