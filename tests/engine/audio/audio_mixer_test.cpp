/*
 * Checks the mixer's conversion between decibels and gain, its volume parameters and the tree of
 * groups under Main. The fixture's tests share the one default mixer and reset it before and after
 * each test, so no group or level carries over. Levels are set per group in decibels and read back
 * as gains multiplied along the path from Main.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "support/CleanStateTest.h"

using namespace engine;

namespace {

struct AudioMixerTest : test_support::CleanStateTest {
  AudioMixer& mixer = AudioMixer::Default();
  void SetUp() override { mixer.Reset(); }
  void TearDown() override { mixer.Reset(); }
};

TEST(AudioMixerGainTest, DecibelsMapToGain) {
  // Gain is 10^(dB/20), so -20 gives 0.1. Gain 0 has no finite logarithm, so the silent rows skip
  // the way back and the last check pins it to the minimum.
  const struct {
    float db, gain;
  } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {20, 10}, {-80, 0}, {-120, 0}};
  for (auto c : cases) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4) << c.db;
    if (c.gain > 0) {
      EXPECT_NEAR(AudioMixer::GainToDecibels(c.gain), c.db, 1e-3) << c.gain;
    }
  }
  EXPECT_EQ(AudioMixer::GainToDecibels(0), AudioMixer::kMinDecibels);
}

TEST_F(AudioMixerTest, ParametersExistOnlyForGroupsAndStayInRange) {
  // Starts at 1, not at a new group's 0, so a failed read that still wrote a value would show.
  float db = 1;
  EXPECT_FALSE(mixer.SetFloat("Music", -10));
  EXPECT_FALSE(mixer.GetFloat("Music", db));
  EXPECT_EQ(db, 1) << "untouched on failure";

  mixer.AddGroup("Music");
  EXPECT_TRUE(mixer.GetFloat("Music", db));
  EXPECT_EQ(db, 0);
  const struct {
    float set, read;
  } cases[] = {{-10, -10}, {40, AudioMixer::kMaxDecibels}, {-300, AudioMixer::kMinDecibels}};
  for (auto c : cases) {
    EXPECT_TRUE(mixer.SetFloat("Music", c.set));
    ASSERT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_EQ(db, c.read) << c.set;
  }
  EXPECT_FALSE(mixer.SetFloat("Music", std::numeric_limits<float>::quiet_NaN()));
  ASSERT_TRUE(mixer.GetFloat("Music", db));
  EXPECT_EQ(db, AudioMixer::kMinDecibels);
}

TEST_F(AudioMixerTest, GroupGainMultipliesDownFromMain) {
  mixer.AddGroup("Music");
  mixer.AddGroup("BGM", "Music");
  mixer.SetFloat("Main", -6.0206f);
  mixer.SetFloat("Music", -6.0206f);
  mixer.SetFloat("BGM", -20);
  // Each level multiplies the one above: 0.5, then 0.5 * 0.5 = 0.25, then 0.25 * 0.1 = 0.025.
  EXPECT_NEAR(mixer.GroupGain("Main"), 0.5f, 1e-4);
  EXPECT_NEAR(mixer.GroupGain("Music"), 0.25f, 1e-4);
  EXPECT_NEAR(mixer.GroupGain("BGM"), 0.025f, 1e-4);
  EXPECT_NEAR(mixer.GroupGain("nowhere"), 0.5f, 1e-4) << "an unknown group plays as Main";
  EXPECT_NEAR(mixer.GroupGain(""), 0.5f, 1e-4);
  mixer.SetFloat("Music", AudioMixer::kMinDecibels);
  EXPECT_EQ(mixer.GroupGain("BGM"), 0) << "a silent parent silences its children";
}

TEST_F(AudioMixerTest, GroupsNeedAParentAndNoLoop) {
  EXPECT_THROW(mixer.AddGroup("UISFX", "Nope"), std::invalid_argument);
  mixer.AddGroup("A");
  mixer.AddGroup("B", "A");
  // B already hangs under A, so this would close a loop. Adding an existing group moves it, which
  // is why A may go under B once B has moved to Main.
  EXPECT_THROW(mixer.AddGroup("A", "B"), std::invalid_argument);
  EXPECT_THROW(mixer.AddGroup("A", "A"), std::invalid_argument);
  mixer.AddGroup("B");  // moving under Main is fine
  mixer.AddGroup("A", "B");
  EXPECT_TRUE(mixer.HasGroup("A"));
  mixer.Reset();
  EXPECT_FALSE(mixer.HasGroup("A"));
  EXPECT_TRUE(mixer.HasGroup("Main"));
}

}  // namespace
