/*
 * Renders short scores to audio clips and checks the samples themselves, mostly as peak or RMS
 * levels over time windows given in seconds. A Score collects notes, chords and patterns; Echo,
 * LowPass, HighPass and Normalize then change it in place, and Build turns its current state into
 * a clip. Effects therefore have to come after the notes they shape, and one score can be built
 * before and after a filter to compare the two.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

using namespace engine;
using namespace engine::synth;

namespace {

// Loudest sample of channel 0 between two times.
float PeakBetween(const AudioClip& clip, float from, float to) {
  // The window is half-open and cut at the clip's end, so an empty one yields 0. Only the end is
  // clamped: `from` must not be negative. Multiplying by the channel count steps through
  // interleaved frames.
  float p = 0;
  const int a = static_cast<int>(from * clip.frequency());
  const int b = std::min(clip.samples(), static_cast<int>(to * clip.frequency()));
  for (int i = a; i < b; ++i) p = std::max(p, std::fabs(clip.data()[i * clip.channels()]));
  return p;
}

// Averages the energy over the window, so a single loud click cannot pass for sustained sound as
// it could with a peak. An empty window returns 0 instead of dividing by zero.
float Rms(const AudioClip& clip, float from, float to) {
  double sum = 0;
  const int a = static_cast<int>(from * clip.frequency());
  const int b = std::min(clip.samples(), static_cast<int>(to * clip.frequency()));
  for (int i = a; i < b; ++i) sum += clip.data()[i * clip.channels()] * clip.data()[i * clip.channels()];
  return b > a ? static_cast<float>(std::sqrt(sum / (b - a))) : 0;
}

TEST(SynthTest, NoteNamesAndMidiNumbers) {
  // Bare digits are MIDI numbers: 69 is 440 Hz, and 60 lies nine semitones lower, 440 * 2^(-9/12)
  // = 261.626. C#4 and Db4 are one pitch.
  const struct {
    const char* note;
    float hz;
  } cases[] = {{"A4", 440}, {"C4", 261.626f}, {"C#4", 277.183f}, {"Db4", 277.183f}, {"Bb3", 233.082f},
               {"a5", 880}, {"C-1", 8.176f},  {"69", 440},        {"60", 261.626f}};
  for (auto c : cases) EXPECT_NEAR(NoteFrequency(c.note), c.hz, 0.01f) << c.note;
  for (const char* bad : {"", "H4", "C", "C#", "4A", "C4x"})
    EXPECT_THROW(NoteFrequency(bad), std::invalid_argument) << bad;
}

TEST(SynthTest, OneShotLastsTheNoteAndItsRelease) {
  auto s = Score::OneShot(8000);
  s.Note(0.1f, "A4", 0.5f, Instrument{.envelope = {0.01f, 0.1f, 0.5f, 0.2f}});
  const AudioClipPtr clip = s.Build("beep");
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->channels(), 1);
  // Start 0.1 + note 0.5 + release 0.2 = 0.8 s, give or take one sample.
  EXPECT_NEAR(clip->length(), 0.8f, 1.0f / 8000);
  EXPECT_EQ(PeakBetween(*clip, 0, 0.1f), 0) << "silent before the note";
  EXPECT_GT(PeakBetween(*clip, 0.1f, 0.6f), 0.2f);
  EXPECT_LT(PeakBetween(*clip, 0.79f, 0.8f), 0.01f) << "released to silence";
}

TEST(SynthTest, PatternReturnsItsEndAndRejectsBadTokens) {
  auto s = Score::OneShot(8000);
  // 120 bpm: a beat is 0.5 s.
  EXPECT_NEAR(s.Pattern(1, "C4 D4:0.5 - E4+G4:2", 120, presets::Pluck()), 3.25f, 1e-6);
  // The chord starts at 1 + 0.5 + 0.25 + 0.5 = 2.25 s: a rest without a length takes one beat,
  // like a note.
  EXPECT_GT(PeakBetween(*s.Build("p"), 2.25f, 3.25f), 0.05f) << "the chord sounds after the rest";
  for (const char* bad : {"C4:x", "C4:0", "C4:-1", "Q4"})
    EXPECT_THROW(s.Pattern(0, bad, 120, presets::Pluck()), std::invalid_argument) << bad;
  EXPECT_THROW(s.Pattern(0, "C4", 0, presets::Pluck()), std::invalid_argument);
}

TEST(SynthTest, LoopKeepsItsLengthAndWrapsWhatRunsPastTheEnd) {
  auto s = Score::Loop(2, 8000);
  // Held until 2.3 s and released by 2.35 s, the note wraps 0.35 s into the loop's start, so 0.5
  // to 1.8 s must stay exactly silent.
  s.Note(1.9f, "C5", 0.4f, Instrument{.envelope = {0.001f, 0.05f, 0.8f, 0.05f}});
  const AudioClipPtr clip = s.Build("loop");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_NEAR(clip->length(), 2, 1e-6);
  EXPECT_GT(PeakBetween(*clip, 0, 0.25f), 0.2f) << "the tail plays at the start";
  EXPECT_EQ(PeakBetween(*clip, 0.5f, 1.8f), 0);
}

TEST(SynthTest, MusicLoopOfSixteenSecondsSoundsThroughout) {
  const float bpm = 90;
  // 24 beats at 90 bpm are 24 * 60 / 90 = 16 s, which the six bars of four beats fill.
  auto s = Score::Loop(Beats(24, bpm), 16000);
  for (int bar = 0; bar < 6; ++bar) {
    const float at = Beats(4.0f * bar, bpm);
    s.Chord(at, bar % 2 ? "F3 A3 C4" : "C3 E3 G3", Beats(4, bpm), presets::Pad(), 1, -0.3f);
    s.Pattern(at, bar % 2 ? "F2:2 C3:2" : "C2:2 G2:2", bpm, presets::Bass());
    // These lengths add up to five beats, so the last note overlaps the next bar by one, and in
    // the final bar it wraps to the loop's start.
    s.Pattern(at, "E5:0.5 G5:0.5 C6 - G5:0.5 E5:1.5", bpm, presets::Pluck(), 0.8f, 0.3f);
  }
  // Normalize comes last because the echo and the filter both alter the level; before them it
  // would not guarantee the 0.7 peak.
  const AudioClipPtr clip = s.Echo(Beats(0.75f, bpm), 0.35f, 0.25f).LowPass(6000).Normalize(0.7f).Build("music");
  EXPECT_NEAR(clip->length(), 16, 1e-3);
  EXPECT_NEAR(clip->Peak(), 0.7f, 1e-5);
  for (float t = 0; t < 16; t += 1) EXPECT_GT(Rms(*clip, t, t + 1), 0.02f) << "second " << t;
}

TEST(SynthTest, EchoRepeatsAfterItsDelayAndGrowsAOneShot) {
  auto s = Score::OneShot(8000);
  s.Note(0, 1000.0f, 0.01f, Instrument{.envelope = {0.001f, 0.01f, 1, 0.001f}, .volume = 1});
  const float before = s.length();
  s.Echo(0.1f, 0.5f, 0.5f);
  const AudioClipPtr clip = s.Build("echo");
  EXPECT_GT(clip->length(), before + 0.5f);
  // The note is over by 0.011 s, well before the first repeat at 0.1 s, so this window holds the
  // dry sound alone. Each repeat is half the one before: 0.5, then 0.25.
  const float dry = PeakBetween(*clip, 0, 0.02f);
  EXPECT_NEAR(PeakBetween(*clip, 0.1f, 0.12f) / dry, 0.5f, 0.05f);
  EXPECT_NEAR(PeakBetween(*clip, 0.2f, 0.22f) / dry, 0.25f, 0.05f);
}

TEST(SynthTest, FiltersPassTheirBandAndCutTheOther) {
  auto tone = [](float hz) {
    auto s = Score::OneShot(16000);
    s.Note(0, hz, 1, Instrument{.envelope = {0.001f, 0, 1, 0}, .volume = 1});
    return s;
  };
  const struct {
    bool low;
    float cutoff, hz;
    float minKept, maxKept;
  } cases[] = {{true, 300, 40, 0.9f, 1.01f},   {true, 300, 4000, 0, 0.1f},
               {false, 300, 4000, 0.9f, 1.01f}, {false, 300, 40, 0, 0.2f}};
  for (auto c : cases) {
    auto s = tone(c.hz);
    // Measuring from 0.5 s skips the attack and the filter's settling, leaving the steady tone.
    const float before = PeakBetween(*s.Build("t"), 0.5f, 1);
    c.low ? s.LowPass(c.cutoff) : s.HighPass(c.cutoff);
    const float kept = PeakBetween(*s.Build("t"), 0.5f, 1) / before;
    EXPECT_GE(kept, c.minKept) << (c.low ? "low" : "high") << "-pass " << c.hz << " Hz";
    EXPECT_LE(kept, c.maxKept) << (c.low ? "low" : "high") << "-pass " << c.hz << " Hz";
  }
}

TEST(SynthTest, ExampleSoundsAreShortAudibleAndTheSameEveryTime) {
  const struct {
    AudioClipPtr (*make)();
    float minLength, maxLength, peak;
  } cases[] = {{SoftClick, 0.005f, 0.1f, 0.5f}, {Chime, 0.5f, 3, 0.6f}, {LowBuzz, 0.3f, 0.6f, 0.6f}};
  for (auto c : cases) {
    const AudioClipPtr clip = c.make();
    EXPECT_GE(clip->length(), c.minLength) << clip->name();
    EXPECT_LE(clip->length(), c.maxLength) << clip->name();
    EXPECT_NEAR(clip->Peak(), c.peak, 1e-5) << clip->name();
    // Checked per sample because comparisons with NaN are false, so a peak search can miss one.
    // ASSERT stops at the first bad value.
    for (float v : clip->data()) ASSERT_TRUE(std::isfinite(v)) << clip->name();
    EXPECT_EQ(c.make()->data(), clip->data()) << clip->name() << " is deterministic";
  }
}

TEST(SynthTest, BadFormatsAreRefused) {
  EXPECT_THROW(Score::Loop(0), std::invalid_argument);
  EXPECT_THROW(Score::OneShot(0), std::invalid_argument);
  EXPECT_THROW(Score::OneShot(8000, 3), std::invalid_argument);
  // Three samples cannot be split into whole stereo frames, whichever sample type they come in.
  EXPECT_THROW(AudioClip("x", std::vector<float>{0, 0, 0}, 2, 8000), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", std::vector<std::int16_t>{0, 0, 0}, 2, 8000), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", std::vector<std::int16_t>{0, 0}, 3, 8000), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", std::vector<std::int16_t>{0, 0}, 1, 0), std::invalid_argument);
}

}  // namespace
