// The synthesised sounds: every named clip of both players is a real, unclipped sound of a fitting
// length and character, and the music loops are long and seamless.
#include "audio/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioManager.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

// Sign changes per second over [from, to) of the clip, a rough pitch (bright sounds cross often).
double CrossingsPerSecond(const AudioClip& clip, float from, float to) {
  // samples() counts per channel and At() indexes the interleaved values, so multiplying by the
  // channel count reads the first channel alone: in stereo, sample 5 is value 10.
  const int ch = clip.channels();
  const size_t a = static_cast<size_t>(from * clip.frequency()), b = static_cast<size_t>(to * clip.frequency());
  int crossings = 0;
  // Starting at a + 1 keeps the earlier value of each pair inside the window, and the second bound
  // stops at the clip's end. Zero counts as positive, so touching zero from above is no crossing.
  for (size_t i = a + 1; i < b && i < static_cast<size_t>(clip.samples()); ++i)
    if ((clip.At(i * ch) >= 0) != (clip.At((i - 1) * ch) >= 0)) ++crossings;
  // A plain tone crosses zero twice per cycle, so 440 Hz gives about 880. The divisor is the
  // window asked for, so a window running past the clip's end lowers the result.
  return crossings / (to - from);
}

// Root mean square over the values of all channels, as a measure of loudness; a full-scale sine
// gives about 0.71. A clip without samples divides 0 by 0, and the resulting NaN fails a
// greater-than check.
double Rms(const AudioClip& clip) {
  const size_t values = static_cast<size_t>(clip.samples()) * clip.channels();
  double sum = 0;
  for (size_t i = 0; i < values; ++i) sum += static_cast<double>(clip.At(i)) * clip.At(i);
  return std::sqrt(sum / static_cast<double>(values));
}

TEST(GameSoundsTest, EveryClipOfBothPlayersIsARealUnclippedSound) {
  AudioController controller;
  AudioManager manager;
  // The list points into the two objects above, so they have to outlive it. A clip added to either
  // player is covered only once it is listed here.
  const std::vector<const LazyClip*> clips = {&controller.游戏背景音乐,  &controller.成就tips,
                                              &controller.游戏按钮音效,  &controller.UR卡音效,
                                              &controller.游戏失败音效,  &controller.游戏成功音效,
                                              &controller.游戏通用按钮,  &controller.返回类按钮,
                                              &controller.选择天赋bgm,   &controller.使用按钮,
                                              &controller.首页BGM,       &controller.报错音效,
                                              &controller.风暴debuff,    &controller.疾病debuff,
                                              &controller.饥荒debuff,    &manager._clickButtonClip,
                                              &manager._backClip,        &manager._destroyAndBackButtonClip,
                                              &manager._destroyTileClip, &manager._unlockAchievementClip,
                                              &manager._gameoverClip,    &manager._shareGameClip,
                                              &manager._tileMergeClip};
  for (const LazyClip* lazy : clips) {
    const AudioClipPtr& clip = lazy->get();
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name());
    EXPECT_GT(clip->length(), 0.005f);
    // The lower bound rules out a sound too faint to hear, the upper one keeps room below full
    // scale, which is 1.
    EXPECT_GE(clip->Peak(), 0.3f);
    EXPECT_LE(clip->Peak(), 0.9f);
    // Each value is checked by itself because a NaN compares false with everything and could slip
    // past a peak found by comparison.
    for (size_t i = 0; i < static_cast<size_t>(clip->samples()) * clip->channels(); ++i)
      ASSERT_TRUE(std::isfinite(clip->At(i)));
  }
}

TEST(GameSoundsTest, MusicLoopsLastAtLeastSixteenSecondsWithoutASeam) {
  for (AudioClipPtr (*make)() : {GameSounds::VoyageMusic, GameSounds::TalentMusic, GameSounds::HomeMusic}) {
    // The pointer make() returns is gone after this line, so the reference relies on GameSounds
    // keeping its clip.
    const AudioClip& music = *make();
    SCOPED_TRACE(music.name());
    EXPECT_GE(music.length(), 16);
    EXPECT_GT(Rms(music), 0.03) << "quiet stretches are fine, a silent loop is not";
    // Across the seam the wave moves no more than it does between any two neighbours inside.
    const size_t n = static_cast<size_t>(music.samples()) * music.channels();
    // With fewer than two values there would be no neighbours to measure, and n - 1 would wrap
    // around for an empty clip.
    ASSERT_GT(n, 1u);
    float steepest = 0;
    for (size_t i = 1; i < n; ++i) steepest = std::max(steepest, std::fabs(music.At(i) - music.At(i - 1)));
    EXPECT_LE(std::fabs(music.At(0) - music.At(n - 1)), steepest);
    EXPECT_GT(std::fabs(music.At(0)), 0.0f) << "the last bar rings on into the first";
  }
}

TEST(GameSoundsTest, ButtonsAreShortAndTheRefusalIsALowBuzz) {
  for (AudioClipPtr (*make)() :
       {GameSounds::SoftClick, GameSounds::BackClick, GameSounds::CardDraw, GameSounds::UseConfirm}) {
    const AudioClip& clip = *make();
    EXPECT_LE(clip.length(), 0.3f) << clip.name();
  }
  const AudioClip& buzz = *GameSounds::ErrorBuzz();
  EXPECT_LE(buzz.length(), 0.5f);
  // 600 crossings a second is a plain tone of about 300 Hz, and the 2000 asked of the rare card is
  // about 1000 Hz.
  EXPECT_LT(CrossingsPerSecond(buzz, 0, 0.1f), 600);
  EXPECT_GT(CrossingsPerSecond(*GameSounds::RareCard(), 0, 0.3f), 2000) << "the rare card sparkles";
}

TEST(GameSoundsTest, TheWonVoyageRisesAndTheLostOneFalls) {
  const AudioClip& won = *GameSounds::Victory();
  const AudioClip& lost = *GameSounds::Defeat();
  // Relative limits, so the sounds may be retuned as long as their shape stays: if both opened at
  // 800 crossings a second, the victory would have to pass 1040 later and the defeat drop below
  // 640.
  EXPECT_GT(CrossingsPerSecond(won, 1.5f, 2.2f), 1.3 * CrossingsPerSecond(won, 0, 0.4f));
  EXPECT_LT(CrossingsPerSecond(lost, 2.0f, 3.0f), 0.8 * CrossingsPerSecond(lost, 0, 0.4f));
}

TEST(GameSoundsTest, EachDebuffHasItsOwnSting) {
  const AudioClipPtr stings[] = {GameSounds::Storm(), GameSounds::Disease(), GameSounds::Famine()};
  // j starts after i, so each pair is compared once: 0 with 1, 0 with 2, 1 with 2. The samples are
  // compared, not the names.
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = i + 1; j < 3; ++j) EXPECT_NE(stings[i]->pcm16(), stings[j]->pcm16());
  // Thunder is noise (it crosses zero all the time at its start); famine is the lowest and slowest.
  EXPECT_GT(CrossingsPerSecond(*stings[0], 0, 0.05f), CrossingsPerSecond(*stings[1], 0, 0.05f));
  EXPECT_LT(CrossingsPerSecond(*stings[2], 0.2f, 1.5f), CrossingsPerSecond(*stings[1], 0.2f, 1.5f));
}

TEST(GameSoundsTest, EachSoundIsMadeOnceAndShared) {
  // This compares pointers, so a second call that built an equal copy would fail.
  EXPECT_EQ(GameSounds::VoyageMusic(), GameSounds::VoyageMusic());
  EXPECT_EQ(GameSounds::SoftClick(), GameSounds::SoftClick());
}

}  // namespace
