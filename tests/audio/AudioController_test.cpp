// The game's sound player: which effect source a clip lands on, the two stored volumes and the
// sliders that show them, and the music source.
#include "audio/AudioController.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "support/AudioTestKit.h"

using namespace audiotest;
using engine::AudioSource;
using engine::Prefs;

namespace {

// Builds a controller by hand in a fresh scene. Tests that need stored volumes write them before
// Build(), and run a frame after it so the controller has started before they look at it.
class AudioControllerTest : public AudioFixture {
 protected:
  // The controller as the game scene sets it up: three effect sources, a looping music source and
  // two sliders from -1 to 0 bound to the volume operations.
  AudioController* Build() {
    engine::BuildScope scope;
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot("AudioController");
    auto* c = root->AddComponent<AudioController>();
    for (int i = 0; i < 3; ++i) c->发声.push_back(root->AddChild("effect")->AddComponent<AudioSource>());
    c->背景 = root->AddChild("music")->AddComponent<AudioSource>();
    c->背景->loop = true;
    c->背景音量 = Slider(root, "music slider");
    c->音效音量 = Slider(root, "effect slider");
    // The handler ignores the value it receives and calls the operation without an argument; the
    // volume stored is then the slider's own.
    c->背景音量->onValueChanged.Add([c](float) { c->背景音调整(); });
    c->音效音量->onValueChanged.Add([c](float) { c->效果音调整(); });
    return c;
  }
  // The range is an offset from full volume: a source plays at 1 + value, so 0 is full, -0.4 gives
  // 0.6 and -1 is silent.
  static engine::Slider* Slider(engine::Node* root, const char* name) {
    auto* s = root->AddChild(name)->AddComponent<engine::Slider>();
    s->minValue = -1;
    s->maxValue = 0;
    return s;
  }
};

// The pointer is set as soon as the component is added, before any frame, and cleared on
// destruction so that it never points to a dead player.
TEST_F(AudioControllerTest, IsTheMainPlayerFromCreationToDestruction) {
  AudioController* c = Build();
  EXPECT_EQ(AudioController::main, c);
  engine::Node::DestroyImmediate(c->node());
  EXPECT_EQ(AudioController::main, nullptr);
}

TEST_F(AudioControllerTest, PlayTakesTheFirstIdleSourceOrCutsOffTheFirst) {
  AudioController* c = Build();
  Frames(1);
  // Each row gives which sources are playing and the index that must take the new clip. With all
  // three busy the choice falls back to 0.
  const struct {
    std::vector<bool> busy;
    size_t expected;
  } cases[] = {
      {{false, false, false}, 0}, {{true, false, false}, 1}, {{true, true, false}, 2}, {{true, true, true}, 0}};
  // No source is stopped between rounds. The rows work in this order because a source that one row
  // leaves playing is also busy in the rows after it.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.expected);
    for (size_t i = 0; i < 3; ++i) {
      // All sources get the old clip first, so the name found later shows which one was chosen.
      c->发声[i]->SetClip(Clip(5, "old"));
      if (k.busy[i]) c->发声[i]->Play();
    }
    c->Play(Clip(1, "new"));
    EXPECT_EQ(c->发声[k.expected]->clip()->name(), "new");
    EXPECT_TRUE(c->发声[k.expected]->isPlaying());
    // A source that was cut off must begin the new clip at its start, not at the old position.
    EXPECT_EQ(c->发声[k.expected]->time(), 0);
  }
}

TEST_F(AudioControllerTest, PlayAtAVolumeNeedsAnIdleSource) {
  AudioController* c = Build();
  Frames(1);
  for (AudioSource* s : c->发声) {
    s->SetClip(Clip(5, "old"));
    s->Play();
  }
  // With every source busy this overload does nothing, neither changing a clip nor a volume,
  // whereas Play without a volume would cut off the first source.
  c->Play(Clip(1, "new"), 0.3f);
  for (AudioSource* s : c->发声) {
    EXPECT_EQ(s->clip()->name(), "old");
    EXPECT_EQ(s->volume(), 1);
  }
  // Frees the middle source, so the clip must land on index 1; always taking the first source
  // would fail here.
  c->发声[1]->Stop();
  c->Play(Clip(1, "new"), 0.3f);
  EXPECT_EQ(c->发声[1]->clip()->name(), "new");
  EXPECT_FLOAT_EQ(c->发声[1]->volume(), 0.3f);
  EXPECT_TRUE(c->发声[1]->isPlaying());
}

TEST_F(AudioControllerTest, StoredVolumesOpenTheSlidersAndSetTheSources) {
  // The last two columns are 1 plus the stored value: -0.25 gives 0.75 and -1 gives 0. With
  // nothing stored the value counts as 0, which is full volume.
  const struct {
    bool stored;
    float bgm, voice;
    float musicVolume, effectVolume;
  } cases[] = {{false, 0, 0, 1, 1}, {true, -0.5f, -1, 0.5f, 0}, {true, -0.25f, 0, 0.75f, 1}};
  for (auto k : cases) {
    SCOPED_TRACE(k.bgm);
    // Clears what the previous round stored. The values are written before Build(), because the
    // controller reads them as it opens.
    Prefs::DeleteAll();
    if (k.stored) {
      Prefs::SetFloat("BGM", k.bgm);
      Prefs::SetFloat("Voice", k.voice);
    }
    AudioController* c = Build();
    Frames(1);
    EXPECT_FLOAT_EQ(c->背景音量->value(), k.bgm);
    EXPECT_FLOAT_EQ(c->音效音量->value(), k.voice);
    EXPECT_FLOAT_EQ(c->背景->volume(), k.musicVolume);
    for (AudioSource* s : c->发声) EXPECT_FLOAT_EQ(s->volume(), k.effectVolume);
    // Setting the sliders on opening must not store a volume: the key exists afterwards only if
    // this round wrote it.
    EXPECT_EQ(Prefs::HasKey("BGM"), k.stored) << "opening the game writes nothing";
    // Removed before the next round builds its own controller, so that two never exist at once.
    engine::Node::DestroyImmediate(c->node());
  }
}

TEST_F(AudioControllerTest, MovingASliderStoresAndAppliesItsVolume) {
  AudioController* c = Build();
  Frames(1);
  c->背景音量->SetValue(-0.4f);
  c->音效音量->SetValue(-0.9f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("BGM"), -0.4f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Voice"), -0.9f);
  EXPECT_FLOAT_EQ(c->背景->volume(), 0.6f);
  // Compared with a tolerance because 1 - 0.9f comes out at about 0.10000002 in float arithmetic.
  for (AudioSource* s : c->发声) EXPECT_NEAR(s->volume(), 0.1f, 1e-6);

  c->背景音调整(0.3f);  // past full volume: stored as given, the source clamps
  EXPECT_FLOAT_EQ(Prefs::GetFloat("BGM"), 0.3f);
  // The sum would be 1.3, which the source limits to 1.
  EXPECT_EQ(c->背景->volume(), 1);
}

TEST_F(AudioControllerTest, MusicSwitchesAndRestartsFromTheBeginning) {
  AudioController* c = Build();
  Frames(1);
  c->更换背景音(Clip(20, "voyage"));
  Seconds(2);
  // The position has moved by the two seconds elapsed, so changing the music also started it.
  EXPECT_NEAR(c->背景->time(), 2, 1e-3);
  // Goes back to the start of the same clip and keeps playing, with no new clip given.
  c->背景音乐重新开始();
  EXPECT_EQ(c->背景->time(), 0);
  EXPECT_TRUE(c->背景->isPlaying());
  c->更换背景音(Clip(20, "talent"));
  EXPECT_EQ(c->背景->clip()->name(), "talent");
  EXPECT_TRUE(c->背景->isPlaying());
}

// The clips are made on first use: building and starting the controller makes none of the four
// checked here, and playing a button sound makes only what it needs.
TEST_F(AudioControllerTest, ButtonSoundsAndMusicAreMadeOnlyWhenFirstPlayed) {
  AudioController* c = Build();
  Frames(1);
  for (const LazyClip* clip : {&c->游戏背景音乐, &c->选择天赋bgm, &c->首页BGM, &c->游戏通用按钮})
    EXPECT_FALSE(clip->made());
  c->通用按钮使用();
  EXPECT_TRUE(c->游戏通用按钮.made());
  EXPECT_TRUE(c->发声[0]->isPlaying());
  c->返回按钮使用();
  // The first sound still occupies source 0, so the back sound goes to source 1.
  EXPECT_EQ(c->发声[1]->clip(), c->返回类按钮.get());
  EXPECT_FALSE(c->游戏背景音乐.made());
}

}  // namespace

namespace {

// A rule's record names a clip; the player plays exactly that one of its named clips.
TEST_F(AudioControllerTest, ASoundOfARecordPlaysTheClipOfTheSameName) {
  AudioController* c = Build();
  Frames(1);
  const struct {
    音效 sound;
    const LazyClip& clip;
  } cases[] = {
      {音效::报错音效, c->报错音效},       {音效::游戏按钮音效, c->游戏按钮音效}, {音效::游戏通用按钮, c->游戏通用按钮},
      {音效::使用按钮, c->使用按钮},       {音效::疾病debuff, c->疾病debuff},     {音效::饥荒debuff, c->饥荒debuff},
      {音效::风暴debuff, c->风暴debuff},   {音效::游戏成功音效, c->游戏成功音效}, {音效::游戏失败音效, c->游戏失败音效},
      {音效::UR卡音效, c->UR卡音效},       {音效::成就tips, c->成就tips},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.sound));
    // Leaves every source idle, so each sound lands on source 0, the one checked below.
    for (AudioSource* s : c->发声) s->Stop();
    c->Play(k.sound);
    // Compares the clip itself and not its name, so a different clip that happened to share the
    // name would fail.
    EXPECT_EQ(c->发声[0]->clip(), k.clip.get());
  }
  for (AudioSource* s : c->发声) s->Stop();
  // Empties the source first; otherwise the clip left by the last case would hide whether the
  // empty sound had set one.
  c->发声[0]->SetClip(nullptr);
  c->Play(音效::无);
  EXPECT_EQ(c->发声[0]->clip(), nullptr) << "no sound, no clip";
}

}  // namespace
