/*
 * Moves one audio source through time by ticking a runtime in steps of a sixtieth of a second, and
 * checks whether it plays and where it stands. No buffer is rendered, so the position follows the
 * runtime's clock alone. Every test gets its own runtime, node and source.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

AudioClipPtr Clip(float seconds, int rate = 1000) {
  // Only the length matters to these tests, so the samples are constant and the rate low: 0.5 s is
  // 500 samples.
  return std::make_shared<const AudioClip>("tone", std::vector<float>(std::lround(seconds * rate), 0.1f), 1, rate);
}

struct AudioSourceTest : test_support::CleanStateTest {
  Runtime rt;
  Node* node = rt.scenes().ActiveScene().CreateRoot("speaker");
  AudioSource* source = node->AddComponent<AudioSource>();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
};

TEST_F(AudioSourceTest, VolumeIsClampedToZeroToOne) {
  const struct {
    // NaN compares false with both limits, so it needs its own expected result, which is silence.
    float set, read;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {1.4f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (auto c : cases) {
    source->SetVolume(c.set);
    EXPECT_EQ(source->volume(), c.read) << c.set;
  }
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAtItsEnd) {
  source->SetClip(Clip(0.5f));
  source->Play();
  // The clip lasts 30 frames. After 29 it stands at about 0.483 s; the next frame reaches the end,
  // stops it and rewinds to 0.
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 29 * kFrame, 1e-6);
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPitchSpeedsItUp) {
  source->SetClip(Clip(0.5f));
  source->loop = true;
  source->Play();
  // 40 frames are about 0.667 s, so the position has wrapped once to about 0.167 s.
  Frames(40);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 40 * kFrame - 0.5, 1e-6);

  source->loop = false;
  source->pitch = 2;
  source->Play();  // restarts from the beginning
  Frames(15);
  EXPECT_FALSE(source->isPlaying()) << "0.5 s at double speed ends after 0.25 s";
}

TEST_F(AudioSourceTest, ANotANumberPitchPlaysAtNormalSpeed) {
  source->SetClip(Clip(1.0f));
  // Multiplied into the position, NaN would spoil every later time; it has to count as 1.
  source->pitch = std::numeric_limits<float>::quiet_NaN();
  source->Play();
  Frames(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 30 * kFrame, 1e-6);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestarts) {
  source->SetClip(Clip(2));
  source->Play();
  Frames(30);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // These 30 frames must not count: the position stays at 0.5 s, and the six after UnPause bring
  // it to 0.6.
  Frames(30);
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  source->UnPause();
  Frames(6);
  EXPECT_NEAR(source->time(), 0.6, 1e-6);
  source->Play();
  EXPECT_EQ(source->time(), 0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, SeekBeforePlayStartsThereAndIsClampedToTheClip) {
  source->SetClip(Clip(1));
  source->SetTime(0.75f);
  source->Play();
  // 15 frames add 0.25 s to the 0.75 s start, which is exactly the clip's end.
  Frames(15);
  EXPECT_FALSE(source->isPlaying());
  source->SetTime(5);
  EXPECT_EQ(source->time(), 1);
  source->SetTime(-1);
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, NewClipStopsAndRewinds) {
  source->SetClip(Clip(1));
  source->Play();
  Frames(10);
  // The first clip has 50 frames left, so only the replacement can stop it, even with a clip of
  // equal length.
  source->SetClip(Clip(1));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceDoesNotPlay) {
  source->SetClip(Clip(1));
  source->Play();
  Frames(3);
  node->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);

  // The refused Play must leave a log line naming the node, so the capture starts before it.
  LogCapture log;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains("speaker"));
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  Frames(3);
  EXPECT_EQ(source->time(), 0);
}

}  // namespace
