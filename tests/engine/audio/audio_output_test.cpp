/*
 * Renders the game's sound mix into plain buffers and checks the samples, so no sound device is
 * needed. Most tests give sources clips of constant value, which makes the expected sum simple
 * arithmetic, and call the render function on the test's own thread. Source calls such as Play act
 * on the next render, while plain fields and destroyed sources are checked after a runtime tick.
 * The last test renders from a second thread while the game side changes sources. Separate tests
 * cover the conversion to 16-bit samples and the limiter's recovery in silence.
 */
#include "engine/audio/audio_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

constexpr int kRate = 8000;

AudioClipPtr Constant(std::vector<float> frame, float seconds, int rate = kRate) {
  const int channels = static_cast<int>(frame.size());
  std::vector<float> data;
  for (long i = 0; i < std::lround(seconds * rate); ++i) data.insert(data.end(), frame.begin(), frame.end());
  return std::make_shared<const AudioClip>("constant", std::move(data), channels, rate);
}

// Interleaved stereo: frame i sits at samples 2i and 2i + 1.
struct Buffer {
  std::vector<float> samples;
  float Left(int i) const { return samples[2 * i]; }
  float Right(int i) const { return samples[2 * i + 1]; }
  float Peak() const {
    float p = 0;
    for (float v : samples) p = std::max(p, std::fabs(v));
    return p;
  }
};

// A sample the mix failed to write would stay at 7 and show in Peak, which matters most to the
// tests that expect exact silence.
Buffer Render(int frames, int rate = kRate) {
  Buffer b{std::vector<float>(2 * frames, 7.0f)};  // garbage the mix must overwrite
  AudioOutput::Render(b.samples.data(), frames, rate);
  return b;
}

// The members initialise in this order, and it matters: the node lives in the runtime's active
// scene, and both sources live on the node.
struct AudioOutputTest : test_support::CleanStateTest {
  Runtime rt;
  Node* node = rt.scenes().ActiveScene().CreateRoot("speakers");
  AudioSource* a = node->AddComponent<AudioSource>();
  AudioSource* b = node->AddComponent<AudioSource>();
};

// At full volume the left is 0.2 + 0.1 = 0.3 and the right 0.2 + 0.3 = 0.5. Panning `a` left
// removes its 0.2 from the right without raising the left. A group at -6.0206 dB halves `b`,
// giving 0.2 + 0.05 = 0.25 and 0.2 + 0.15 = 0.35.
TEST_F(AudioOutputTest, TwoSourcesSumThroughVolumePanAndGroup) {
  // a: mono 0.2; b: stereo (0.1, 0.3).
  const struct {
    const char* name;
    float volA, volB, panA, musicDb;
    float left, right;
  } cases[] = {
      {"both full", 1, 1, 0, 0, 0.3f, 0.5f},
      {"a at half volume", 0.5f, 1, 0, 0, 0.2f, 0.4f},
      {"a panned left", 1, 1, -1, 0, 0.3f, 0.3f},
      {"b's group at -6 dB", 1, 1, 0, -6.0206f, 0.25f, 0.35f},
      {"b's group silent", 1, 1, 0, AudioMixer::kMinDecibels, 0.2f, 0.2f},
  };
  AudioMixer::Default().AddGroup("Music");
  a->SetClip(Constant({0.2f}, 1));
  b->SetClip(Constant({0.1f, 0.3f}, 1));
  b->outputAudioMixerGroup = "Music";
  for (const auto& c : cases) {
    a->SetVolume(c.volA);
    b->SetVolume(c.volB);
    a->panStereo = c.panA;
    AudioMixer::Default().SetFloat("Music", c.musicDb);
    a->Play();
    b->Play();
    const Buffer out = Render(256);
    // Frame 0 counts too: after a new Play the case's levels must hold at once, with no glide from
    // the case before.
    for (int i : {0, 128, 255}) {
      EXPECT_NEAR(out.Left(i), c.left, 1e-5) << c.name << " frame " << i;
      EXPECT_NEAR(out.Right(i), c.right, 1e-5) << c.name << " frame " << i;
    }
    EXPECT_NEAR(out.Peak(), std::max(c.left, c.right), 1e-5) << c.name;
  }
}

TEST_F(AudioOutputTest, SilentWhenNothingPlays) {
  a->SetClip(Constant({0.5f}, 1));
  EXPECT_EQ(Render(64).Peak(), 0) << "stopped";
  a->Play();
  a->Pause();
  EXPECT_EQ(Render(64).Peak(), 0) << "paused";
  a->UnPause();
  a->mute = true;
  rt.Tick(1.0 / 60);  // field changes reach the device each frame
  EXPECT_EQ(Render(64).Peak(), 0) << "muted";
}

TEST_F(AudioOutputTest, ClipIsResampledToTheDeviceRate) {
  // Half a second at 8 kHz is 8000 frames at 16 kHz, then silence.
  a->SetClip(Constant({0.5f}, 0.5f));
  a->Play();
  const Buffer out = Render(10000, 2 * kRate);
  // The clip's last frame must keep its full value up to the end, not fade toward the silence that
  // follows.
  EXPECT_NEAR(out.Left(7999), 0.5f, 1e-6);
  EXPECT_EQ(out.Left(8000), 0);
  EXPECT_EQ(out.Right(9999), 0);
}

TEST_F(AudioOutputTest, SixteenBitClipMixesAsItsFloatTwin) {
  // A ramp through both signs, mono and stereo, resampled to twice its rate: the 16-bit clip's
  // mix differs from the float one's by no more than a 16-bit step.
  for (int channels : {1, 2}) {
    // 400 frames per clip, which at twice the rate fill the 800 frames rendered below.
    std::vector<float> ramp;
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < 400 * channels; ++i) {
      const float v = 0.8f * std::sin(0.05f * static_cast<float>(i));
      ramp.push_back(v);
      pcm.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    a->SetClip(std::make_shared<const AudioClip>("float", ramp, channels, kRate));
    a->Play();
    const Buffer expected = Render(800, 2 * kRate);
    // The two renders are compared frame by frame, so both must start at the beginning of their
    // clip.
    a->Stop();
    a->SetClip(std::make_shared<const AudioClip>("pcm16", pcm, channels, kRate));
    EXPECT_NEAR(a->clip()->Peak(), expected.Peak(), 1e-4) << channels << " channels";
    a->Play();
    const Buffer got = Render(800, 2 * kRate);
    a->Stop();
    // Guards the comparison below, which two silent mixes would also pass.
    ASSERT_GT(expected.Peak(), 0.5f);
    for (int i = 0; i < 800; ++i) {
      EXPECT_NEAR(got.Left(i), expected.Left(i), 1.0f / 32767) << channels << " channels, frame " << i;
      EXPECT_NEAR(got.Right(i), expected.Right(i), 1.0f / 32767) << channels << " channels, frame " << i;
    }
  }
}

// A float clip held as 16-bit samples: each value to its nearest step, past full scale clipped;
// name, channels and rate kept; a clip already 16-bit is the same clip.
TEST(AudioClipTest, AsPcm16TakesTheNearestStepAndClipsPastFullScale) {
  // The scale is 32767 both ways: 0.5 becomes 16383.5 and rounds away from zero to 16384, and -2
  // clips to -32767, not -32768. Values of 0.4 and 0.6 of a step show the rounding to 0 and 1. The
  // ten values make five stereo frames, so their count must stay even.
  const std::vector<std::pair<float, std::int16_t>> cases = {
      {0.0f, 0},          {0.5f, 16384},       {-0.5f, -16384}, {1.0f, 32767},  {-1.0f, -32767},
      {1.5f, 32767},      {-2.0f, -32767},     {0.4f / 32767, 0}, {0.6f / 32767, 1}, {-0.6f / 32767, -1},
  };
  std::vector<float> values;
  for (const auto& [v, step] : cases) values.push_back(v);
  const auto clip = AudioClip::AsPcm16(std::make_shared<const AudioClip>("steps", values, 2, 22050));
  EXPECT_EQ(clip->name(), "steps");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_TRUE(clip->data().empty());
  ASSERT_EQ(clip->pcm16().size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(clip->pcm16()[i], cases[i].second) << "value " << cases[i].first;
  // Compares pointers: the same object must come back, not an equal copy.
  EXPECT_EQ(AudioClip::AsPcm16(clip), clip);
}

// Four sources at 0.5 sum to 2.0, far past the ceiling. The 4000 frames are half a second, so the
// gain has time to settle while the one-second clips still play.
TEST_F(AudioOutputTest, LoudSumIsHeldUnderTheCeiling) {
  std::vector<AudioSource*> many{a, b, node->AddComponent<AudioSource>(), node->AddComponent<AudioSource>()};
  for (AudioSource* s : many) {
    s->SetClip(Constant({0.5f}, 1));
    s->Play();
  }
  const Buffer out = Render(4000);
  EXPECT_LE(out.Peak(), 0.95f);
  EXPECT_GT(out.Left(3999), 0.9f) << "a steady loud sum sits at the ceiling, not far below";
}

// Both limiters start held down at a gain of 0.3. The lengths run from a single frame to a full
// second at 48000 Hz, so short and long recoveries are both compared.
TEST(LimiterTest, SilenceSkippedRecoversTheGainAsIfMixed) {
  // With nothing playing the mix skips the samples; the gain must come back just as it would.
  for (int frames : {1, 64, 4800, 48000}) {
    detail::Limiter processed{0.3f}, skipped{0.3f};
    std::vector<float> silence(2 * frames, 0.0f);
    processed.Process(silence.data(), frames, 48000);
    skipped.Recover(frames, 48000);
    EXPECT_NEAR(skipped.gain, processed.gain, 1e-3) << frames << " frames";
  }
}

TEST_F(AudioOutputTest, VolumeStepGlidesOverOneBuffer) {
  a->SetClip(Constant({0.5f}, 1));
  a->Play();
  // Gives the glide its starting level: the volume change must come after a buffer already heard
  // at 0.5.
  Render(64);
  a->SetVolume(0);
  const Buffer out = Render(64);
  EXPECT_NEAR(out.Left(0), 0.5f, 1e-6) << "starts where the last buffer ended";
  // A straight ramp from 0.5 to 0 over 64 frames would be near 0.25 here and near 0.008 at frame
  // 63, inside both limits.
  EXPECT_GT(out.Left(32), 0.1f);
  EXPECT_LT(out.Left(63), 0.02f);
  EXPECT_EQ(Render(64).Peak(), 0);
}

TEST_F(AudioOutputTest, ClipEndedByTheClockWhileNoDeviceReadIsNotReplayed) {
  a->SetClip(Constant({0.5f}, 0.5f));
  a->Play();
  // Moves game time a full second past the start of a half-second clip without a single render, so
  // only the clock can end it.
  rt.Advance(1);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Render(256).Peak(), 0);
}

TEST_F(AudioOutputTest, DestroyedSourceLeavesTheMix) {
  a->SetClip(Constant({0.5f}, 1));
  a->Play();
  Component::Destroy(a);
  // Lets a frame pass after the destroy before listening; `a` must not be used from here on.
  rt.Tick(1.0 / 60);
  EXPECT_EQ(Render(64).Peak(), 0);
}

// The device thread mixes between every change the game makes (each step waits for two buffers),
// so a source or clip freed under the mix shows under the sanitizers, and the mix is heard.
TEST_F(AudioOutputTest, DeviceThreadMixesWhileTheGameChangesSources) {
  std::atomic<bool> stop = false;
  std::atomic<int> buffers = 0;
  std::atomic<float> loudest = 0;
  std::thread device([&] {
    std::vector<float> buffer(2 * 128);
    while (!stop) {
      AudioOutput::Render(buffer.data(), 128, 44100);
      // Only this thread writes `loudest`, so the separate load and store lose no update.
      for (float v : buffer) loudest = std::max(loudest.load(), std::fabs(v));
      ++buffers;
    }
  });
  const auto mixTwice = [&] {
    // One buffer is not enough: it may have begun before the change that came just before this
    // call. The second one starts after it, so it surely mixes the new state.
    const int seen = buffers;
    while (buffers < seen + 2) std::this_thread::yield();
  };
  // Even rounds loop and every third source is destroyed, so the looping ones left over pile up
  // and the sum also drives the limiter. The rest run out by themselves or are removed while the
  // device thread mixes.
  for (int i = 0; i < 200; ++i) {
    AudioSource* s = node->AddComponent<AudioSource>();
    s->SetClip(Constant({0.4f}, 0.05f));  // the only owner of this clip is the source
    s->loop = i % 2 == 0;
    s->Play();
    // Replaces the clip of a source that may still be playing, which drops the source's hold on
    // the old clip while the other thread renders.
    a->SetClip(Constant({0.3f, -0.3f}, 0.02f));
    a->Play();
    AudioMixer::Default().SetFloat("Main", -static_cast<float>(i % 10));
    mixTwice();
    rt.Tick(1.0 / 60);
    mixTwice();
    if (i % 3 == 0) Component::Destroy(s);
  }
  // The thread uses this function's locals by reference, so it must be joined before they go away.
  stop = true;
  device.join();
  EXPECT_GT(loudest.load(), 0.1f) << "the device mixed the sources it was given";
  EXPECT_LE(loudest.load(), 0.95f);
}

}  // namespace
