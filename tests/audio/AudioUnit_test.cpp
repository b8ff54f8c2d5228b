// The pooled player: one-shot return to the pool, music fade-in with a start time, and the fades a
// page's music goes through when the page pauses, resumes and hides.
#include "audio/AudioUnit.h"

#include "audio/AudioManager.h"
#include "engine/core/node.h"
#include "support/AudioTestKit.h"

using namespace audiotest;

namespace {

class AudioUnitTest : public AudioFixture {
 protected:
  AudioUnitTest() : manager(AudioManager::I()), pool(manager->_pool) {}

  // A unit playing a 10 s loop at full volume, as page music stands once its fade-in is over.
  AudioUnit* FullMusic() {
    AudioUnit* unit = manager->PlayMusicAudio(Clip(10), true, 0.5f, 1);
    Seconds(0.6);
    EXPECT_EQ(unit->Source()->volume(), 1);
    return unit;
  }
  static bool Idle(AudioUnit* unit) { return !unit->node()->activeSelf(); }

  AudioManager* manager;
  AudioUnitPool* pool;
};

TEST_F(AudioUnitTest, OneShotGoesBackToItsPoolAfterItsClipAndIsReused) {
  AudioUnit* unit = manager->PlaySFXAudio(AudioType::UISFX, Clip(0.3f));
  EXPECT_TRUE(unit->Source()->isPlaying());
  Seconds(0.28);
  EXPECT_FALSE(Idle(unit));
  Seconds(0.04);
  EXPECT_TRUE(Idle(unit));
  EXPECT_EQ(pool->availableCount(), 1u);
  EXPECT_EQ(manager->PlaySFXAudio(AudioType::UISFX, Clip(0.3f)), unit);
}

TEST_F(AudioUnitTest, ReplayingAHeldUnitWaitsForTheNewClip) {
  AudioUnit* unit = manager->PlaySFXAudio(AudioType::UISFX, Clip(0.3f));
  Seconds(0.2);
  unit->PlayAudioClip(Clip(1), false);
  Seconds(0.3);
  EXPECT_FALSE(Idle(unit)) << "the first clip's return cut the second one short";
  Seconds(0.75);
  EXPECT_TRUE(Idle(unit));
}

TEST_F(AudioUnitTest, MusicFadesInFromSilenceAndStartsWhereAskedWhenThatLiesInTheClip) {
  const struct { float startTime, expected; } cases[] = {{0, 0}, {3, 3}, {10, 10}, {12, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.startTime);
    AudioUnit* unit = pool->GetChild();
    unit->MusicFadeIn(Clip(10), true, 1, c.startTime);
    EXPECT_EQ(unit->Source()->volume(), 0);
    EXPECT_TRUE(unit->Source()->isPlaying());
    EXPECT_FLOAT_EQ(unit->Source()->time(), c.expected);
    Seconds(0.5);
    EXPECT_GT(unit->Source()->volume(), 0);
    EXPECT_LT(unit->Source()->volume(), 1);
    Seconds(0.55);
    EXPECT_EQ(unit->Source()->volume(), 1);
    EXPECT_FALSE(Idle(unit)) << "looping music stays with its owner";
  }
}

// A unit at full volume fades like any other: paused page music keeps its unit, and hidden page
// music really fades before it goes back.
TEST_F(AudioUnitTest, FullVolumeUnitFadesOutOverItsDurationAndReturnsOnlyWhenAsked) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back ? "hide" : "pause");
    AudioUnit* unit = FullMusic();
    engine::Task<> fade = unit->FadeOut(1, back);
    Seconds(0.5);
    EXPECT_GT(unit->Source()->volume(), 0);
    EXPECT_LT(unit->Source()->volume(), 1);
    EXPECT_FALSE(Idle(unit));
    EXPECT_FALSE(fade.IsDone());
    Seconds(0.55);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_EQ(unit->Source()->volume(), 0);
    EXPECT_EQ(Idle(unit), back);
    EXPECT_EQ(unit->Source()->isPlaying(), !back);
  }
}

TEST_F(AudioUnitTest, FadeInAfterAPauseBringsTheSameUnitBack) {
  AudioUnit* unit = FullMusic();
  (void)unit->FadeOut(1, false);
  Seconds(1.1);
  unit->FadeIn(1);
  Seconds(1.1);
  EXPECT_EQ(unit->Source()->volume(), 1);
  EXPECT_TRUE(unit->Source()->isPlaying());
}

TEST_F(AudioUnitTest, FadeOutCutShortByAFadeInKeepsTheUnit) {
  AudioUnit* unit = FullMusic();
  (void)unit->FadeOut(1, true);
  Seconds(0.5);
  unit->FadeIn(0.5f);
  Seconds(1.5);
  EXPECT_FALSE(Idle(unit));
  EXPECT_EQ(unit->Source()->volume(), 1);
}

TEST_F(AudioUnitTest, TwoFadeOutsReturnTheUnitOnce) {
  AudioUnit* unit = FullMusic();
  (void)unit->FadeOut(0.5f, true);
  Seconds(0.6);
  (void)unit->FadeOut(0.5f, true);
  Seconds(0.6);
  EXPECT_TRUE(Idle(unit));
  EXPECT_EQ(pool->availableCount(), 1u) << "a unit in the pool twice would be handed out twice";
}

TEST_F(AudioUnitTest, AUnitWhosePoolIsGoneRemovesItselfInsteadOfGoingBack) {
  AudioUnit* unit = FullMusic();
  // Page music lives under its page, so it can outlive the manager and the pool.
  unit->node()->SetParent(rt.scenes().ActiveScene().CreateRoot("Page"));
  engine::Node::DestroyImmediate(manager->node());
  engine::Ref<AudioUnit> alive(unit);
  (void)unit->FadeOut(0.5f, true);
  Seconds(0.6);
  EXPECT_FALSE(alive);
}

TEST_F(AudioUnitTest, ZeroFadeIsImmediate) {
  AudioUnit* unit = FullMusic();
  engine::Task<> fade = unit->FadeOut(0, true);
  Frames(1);
  EXPECT_TRUE(fade.IsDone());
  EXPECT_TRUE(Idle(unit));
}

TEST_F(AudioUnitTest, PoolWithoutATemplateFailsClearly) {
  pool->_prefab = nullptr;
  EXPECT_THROW(pool->GetChild(), std::logic_error);
}

}  // namespace
