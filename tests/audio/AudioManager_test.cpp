// The framework's sound player: stored volumes and the mixer, interface sounds (some a couple of
// frames late), configurations per type, page music through the framework's hook, and the events
// falling silent once the manager is gone.
#include "audio/AudioManager.h"

#include <filesystem>

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "support/AudioTestKit.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

using namespace audiotest;
using engine::Prefs;

namespace {

// Drives the sound manager from outside through its static events, its instance methods and the
// life of a page that has music, then reads the results back from the stored preferences, the
// mixer levels and the audio units. Asking for the instance brings the manager into being, and
// that is when the stored volumes reach the mixer, so preferences have to be written before the
// first request. Sounds borrow units from the manager's pool and hand them back when the clip or
// fade ends, which is why simulated time is advanced between steps.
class AudioManagerTest : public AudioFixture {
 protected:
  AudioManager* Manager() { return AudioManager::I(); }
  // The units the manager is playing right now.
  std::vector<AudioUnit*> Playing(AudioManager* m) {
    // Looks only at direct children of the manager's node, so a unit that has moved under a page,
    // as page music does, is not counted. A unit that is inactive or whose source has stopped is
    // left out too.
    std::vector<AudioUnit*> out;
    for (auto& child : m->node()->children())
      if (auto* unit = child->GetComponent<AudioUnit>(); unit && child->activeSelf() && unit->Source()->isPlaying())
        out.push_back(unit);
    return out;
  }
};

// With no key stored, the getter falls back to 0.8. The mixer scale is linear, 80 * volume - 80,
// so 0.8 gives 64 - 80 = -16 dB.
TEST_F(AudioManagerTest, NothingStoredReadsAsEightyPercent) {
  for (AudioType type : kAudioTypes) EXPECT_FLOAT_EQ(AudioManager::GetSoundSet(type), 0.8f) << AudioTypeName(type);
  Manager();
  EXPECT_FLOAT_EQ(MixerDb("Music"), -16);
  EXPECT_FLOAT_EQ(MixerDb("UISFX"), -16);
}

// Values outside 0 to 1 are clamped before they are stored, so the store, the getter and the mixer
// agree. On the linear scale 1.4 becomes 1 and 0 dB, -0.3 becomes 0 and -80 dB, and 0.75 gives 60
// - 80 = -20 dB.
TEST_F(AudioManagerTest, SetAudioClampsStoresAtOnceAndSetsTheMixer) {
  AudioManager* m = Manager();
  const struct {
    AudioType type;
    float value, stored, decibels;
  } cases[] = {{AudioType::Music, 1.4f, 1, 0},
               {AudioType::UISFX, -0.3f, 0, -80},
               {AudioType::Main, 0.5f, 0.5f, -40},
               {AudioType::D3SFX, 0.75f, 0.75f, -20}};
  for (auto c : cases) {
    SCOPED_TRACE(AudioTypeName(c.type));
    m->SetAudio(c.type, c.value);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(AudioTypeName(c.type)), c.stored);
    EXPECT_FLOAT_EQ(AudioManager::GetSoundSet(c.type), c.stored);
    EXPECT_FLOAT_EQ(MixerDb(AudioTypeName(c.type)), c.decibels);
  }
}

TEST_F(AudioManagerTest, SetAudioWritesTheStoreToDiskAtOnce) {
  std::filesystem::create_directories(TEST_TMP_DIR);
  const std::string path = std::string(TEST_TMP_DIR) + "/set_audio.db";
  // A file left by an earlier run would bring its stored values along, so the store starts from
  // nothing.
  std::filesystem::remove(path);
  Prefs::Open(path);
  Manager()->SetAudio(AudioType::Music, 0.3f);
  EXPECT_FALSE(Prefs::dirty()) << "the volume waited for the end of the frame";
}

// Main is stored as 0.1, which would be -72 dB if it were applied. It stays at 0 dB because
// start-up hands only Music and UISFX to the mixer; Main reaches it through SetAudio.
TEST_F(AudioManagerTest, StartsWithTheStoredMusicAndEffectVolumesOnly) {
  Prefs::SetFloat("Music", 0.5f);
  Prefs::SetFloat("UISFX", 0.25f);
  Prefs::SetFloat("Main", 0.1f);
  Manager();
  EXPECT_FLOAT_EQ(MixerDb("Music"), -40);
  EXPECT_FLOAT_EQ(MixerDb("UISFX"), -60);
  EXPECT_FLOAT_EQ(MixerDb("Main"), 0);
}

TEST_F(AudioManagerTest, TheEventsReachTheManagerAndFallSilentWithoutIt) {
  AudioManager* m = Manager();
  AudioManager::SetAudioEvent(AudioType::Music, 0.25f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.25f);
  EXPECT_NE(AudioManager::PlaySFXAudioEvent(AudioType::UISFX, Clip(1)), nullptr);
  EXPECT_NE(UIAudioHooks::PlayMusicAudioEvent(Clip(1), true, 1, 1), nullptr);

  // Destroying the node has to unhook the static events as well. The stored 0.25 surviving the
  // later 0.75 shows that the call reached nobody, and the play events answer null instead of
  // touching the dead manager.
  engine::Node::DestroyImmediate(m->node());
  AudioManager::SetAudioEvent(AudioType::Music, 0.75f);
  AudioManager::PlayUISfxAudio(UISfxType::ButtonClick);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.25f);
  EXPECT_EQ(AudioManager::PlaySFXAudioEvent(AudioType::UISFX, Clip(1)), nullptr);
  EXPECT_EQ(AudioManager::PlayMusicAudioEvent(Clip(1), true, 1, 1), nullptr);
  EXPECT_EQ(UIAudioHooks::PlayMusicAudioEvent(Clip(1), true, 1, 1), nullptr);
}

// The events are static and shared by both managers, so one that goes may clear only hooks that
// are its own. If the older one cleared them blindly, the newer one would fall silent while still
// alive; if the last one left them, the next event would call into freed memory.
TEST_F(AudioManagerTest, TwoManagersGoingInEitherOrderLeaveNoHookOnADeadOne) {
  for (bool newerFirst : {false, true}) {
    SCOPED_TRACE(newerFirst ? "newer goes first" : "older goes first");
    AudioManager* older = rt.scenes().ActiveScene().CreateRoot("Older")->AddComponent<AudioManager>();
    AudioManager* newer = rt.scenes().ActiveScene().CreateRoot("Newer")->AddComponent<AudioManager>();
    engine::Node::DestroyImmediate((newerFirst ? newer : older)->node());
    if (!newerFirst) {
      EXPECT_NE(AudioManager::PlaySFXAudioEvent(AudioType::UISFX, Clip(1)), nullptr) << "the newer one still plays";
    }
    engine::Node::DestroyImmediate((newerFirst ? older : newer)->node());
    EXPECT_EQ(AudioManager::PlaySFXAudioEvent(AudioType::UISFX, Clip(1)), nullptr);
    EXPECT_EQ(AudioManager::PlayMusicAudioEvent(Clip(1), true, 1, 1), nullptr);
    EXPECT_EQ(UIAudioHooks::PlayMusicAudioEvent(Clip(1), true, 1, 1), nullptr);
  }
}

TEST_F(AudioManagerTest, InterfaceSoundsPlayTheirClipNowOrAfterTwoFrames) {
  AudioManager* m = Manager();
  // Each clip gets its own name, which is how the loop below tells which sound the manager picked
  // for a type.
  m->_clickButtonClip = Clip(1, "click");
  m->_backClip = Clip(1, "back");
  m->_destroyTileClip = Clip(1, "tile");
  m->_tileMergeClip = Clip(1, "merge");
  m->_destroyAndBackButtonClip = Clip(1, "sweep");
  m->_unlockAchievementClip = Clip(1, "achievement");
  const struct {
    UISfxType type;
    const char* clip;
    int delayFrames;
  } cases[] = {{UISfxType::ButtonClick, "click", 0},
               {UISfxType::PageBackEvent, "back", 0},
               {UISfxType::DestroyTileActor, "tile", 0},
               {UISfxType::TileMerge, "merge", 0},
               {UISfxType::ClickDestroyAndStepBackAndRestart, "sweep", 2},
               {UISfxType::UnlockAchievement, "achievement", 2}};
  for (auto c : cases) {
    SCOPED_TRACE(c.clip);
    Seconds(1.1);  // the previous case's unit is back in the pool
    ASSERT_TRUE(Playing(m).empty());
    AudioManager::PlayUISfxAudio(c.type);
    // With a delay of 2, one frame passes in silence and the second brings the sound, so both a
    // sound that comes early and one that comes late fail. Undelayed types must be playing before
    // any frame has run.
    if (c.delayFrames > 0) {
      Frames(c.delayFrames - 1);
      EXPECT_TRUE(Playing(m).empty());
      Frames(1);
    }
    auto playing = Playing(m);
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->Source()->clip()->name(), c.clip);
    EXPECT_EQ(playing[0]->Source()->outputAudioMixerGroup, "UISFX");
  }
}

TEST_F(AudioManagerTest, AnInterfaceSoundWithoutAClipPlaysNothing) {
  AudioManager* m = Manager();
  m->_clickButtonClip = nullptr;
  m->_unlockAchievementClip = nullptr;
  AudioManager::PlayUISfxAudio(UISfxType::ButtonClick);
  AudioManager::PlayUISfxAudio(UISfxType::UnlockAchievement);
  // Three frames outlast the two-frame delay of the achievement sound, so a late attempt to play
  // it would show up here too.
  Frames(3);
  EXPECT_TRUE(Playing(m).empty());
  EXPECT_EQ(m->_pool->childAnchor()->childCount(), 0u) << "no unit was even made";
}

TEST_F(AudioManagerTest, EachUnitTakesTheConfigurationOfItsType) {
  auto loud = std::make_shared<AudioConfigurationSO>();
  loud->OutputAudioMixerGroup = "UISFX";
  loud->Pitch = 1.5f;
  loud->Volume = 0.6f;
  loud->SetPriority(static_cast<int>(AudioConfigurationSO::PriorityLevel::Low));
  engine::Node* holder = rt.scenes().ActiveScene().CreateRoot("AudioManager");
  AudioManager* m;
  {
    // The list is filled while the scope is open because the manager reads its configurations when
    // the scope closes. Assigned after that, they would come too late to be taken up.
    engine::BuildScope scope;
    m = holder->AddComponent<AudioManager>();
    m->_configs = {{AudioType::UISFX, loud}};
  }
  // Asking for the instance finds the manager already in the scene and does not make a second one
  // without these configurations.
  EXPECT_EQ(AudioManager::I(), m);
  engine::AudioSource* effect = m->PlaySFXAudio(AudioType::UISFX, Clip(0.2f))->Source();
  EXPECT_EQ(effect->pitch, 1.5f);
  EXPECT_EQ(effect->volume(), 0.6f);
  // The level Low stands for 194, against 128 for a unit without a configuration.
  EXPECT_EQ(effect->priority, 194);
  // Longer than the 0.2 s clip, so the unit is back in the pool and the next sound gets the same
  // one.
  Seconds(0.3);
  // The same unit again, for a type with no configuration: plain settings in that type's group.
  engine::AudioSource* plain = m->PlaySFXAudio(AudioType::D3SFX, Clip(0.2f))->Source();
  EXPECT_EQ(plain, effect);
  EXPECT_EQ(plain->outputAudioMixerGroup, "D3SFX");
  // The unit last played at pitch 1.5 and volume 0.6. Both have to be put back for a type without
  // a configuration, or pooled units would carry settings from one sound to the next.
  EXPECT_EQ(plain->pitch, 1);
  EXPECT_EQ(plain->volume(), 1);
  EXPECT_EQ(plain->priority, 128);
}

// The first entry wins, so Pitch reads 0.5 and not 2. The duplicate is only logged, and start-up
// carries on to the mixer volumes.
TEST_F(AudioManagerTest, ATypeConfiguredTwiceKeepsTheFirstAndSaysSo) {
  // Capturing has to begin before the manager is built, since the message comes as the scope below
  // closes.
  engine::LogCapture log;
  auto first = std::make_shared<AudioConfigurationSO>();
  first->Pitch = 0.5f;
  auto second = std::make_shared<AudioConfigurationSO>();
  second->Pitch = 2;
  engine::Node* holder = rt.scenes().ActiveScene().CreateRoot("AudioManager");
  AudioManager* m;
  {
    engine::BuildScope scope;
    m = holder->AddComponent<AudioManager>();
    m->_configs = {{AudioType::Music, first}, {AudioType::Music, second}};
  }
  EXPECT_TRUE(log.Contains("audio type Music is configured twice"));
  EXPECT_EQ(m->Configuration(AudioType::Music)->Pitch, 0.5f);
  EXPECT_FLOAT_EQ(MixerDb("Music"), -16) << "the stored volumes are still applied";
}

// A page with music, driven through its life cycle: the manager's unit is the page's until it hides.
class MusicPage : public UIBase {
 protected:
  void Register() override { UIManager::I()->Register<MusicPage>(this); }
};

// The fades last 0.5 s, so each wait of 0.6 s sees one finished. Pausing takes the volume to 0 but
// leaves the unit active and with the page, ready for the resume; only hiding gives it back to the
// pool.
TEST_F(AudioManagerTest, PageMusicFadesOutOnPauseInOnResumeAndGoesBackOnHide) {
  AudioManager* m = Manager();
  engine::Node* root = rt.scenes().ActiveScene().CreateRoot("MusicPage");
  root->AddChild("Bg");
  auto* page = root->AddComponent<MusicPage>();
  page->_bgmClip = Clip(30);
  page->_bgmFadeIn = 0.5f;
  page->_bgmFadeOut = 0.5f;
  Frames(2);

  (void)page->OnShow();
  auto* unit = dynamic_cast<AudioUnit*>(page->BgmUnit());
  ASSERT_NE(unit, nullptr);
  // While it plays for the page, the unit hangs under the page's node and not under the manager's.
  EXPECT_EQ(unit->node()->parent(), root);
  EXPECT_EQ(unit->Source()->outputAudioMixerGroup, "Music");
  EXPECT_TRUE(unit->Source()->loop);
  Seconds(0.6);
  EXPECT_EQ(unit->Source()->volume(), 1);

  (void)page->OnPause(NextOperate::Show);
  Seconds(0.6);
  EXPECT_EQ(unit->Source()->volume(), 0);
  EXPECT_EQ(page->BgmUnit(), unit);
  EXPECT_TRUE(unit->node()->activeSelf());

  (void)page->OnResume(NextOperate::Show);
  Seconds(0.6);
  EXPECT_EQ(unit->Source()->volume(), 1);

  (void)page->OnHide();
  // The page lets go of its unit as soon as it hides, while the unit finishes the fade by itself.
  // At 0.25 s it is halfway and still active; at 0.6 s the fade is over and it lies in the pool.
  EXPECT_EQ(page->BgmUnit(), nullptr);
  Seconds(0.25);
  EXPECT_TRUE(unit->node()->activeSelf()) << "the music fades before it goes";
  Seconds(0.35);
  EXPECT_FALSE(unit->node()->activeSelf());
  EXPECT_EQ(m->_pool->availableCount(), 1u);
}

}  // namespace
