/*
 * Checks the text form of the local network's settings, comma-separated key=value pairs, for which
 * Parse returns empty text on success and something else on failure.
 */
#include "ads/LocalCsjSdk.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalCsjSettingsTest, ReadsEveryKey) {
  LocalCsjSettings s;
  EXPECT_EQ(LocalCsjSettings::Parse("init=fail,reward=fail,banner=fail,render=fail,frames=4", s), "");
  EXPECT_FALSE(s.initSucceeds);
  EXPECT_TRUE(s.rewardLoadFails);
  EXPECT_TRUE(s.bannerLoadFails);
  EXPECT_TRUE(s.bannerRenderFails);
  EXPECT_EQ(s.replyFrames, 4);
  // Parsed into the same settings, so ok has to clear the flag that fail set.
  EXPECT_EQ(LocalCsjSettings::Parse("reward=ok", s), "");
  EXPECT_FALSE(s.rewardLoadFails);
}

TEST(LocalCsjSettingsTest, NamesTheBadPair) {
  // In order: an unknown value, a negative count, an unknown key and a key without a value.
  for (const char* text : {"reward=maybe", "frames=-1", "video=fail", "init"}) {
    LocalCsjSettings s;
    EXPECT_NE(LocalCsjSettings::Parse(text, s), "") << text;
  }
}

}  // namespace
