// A whole game played with the keyboard alone, as a desktop player without a mouse would: a first
// launch, the opening story, three traits, a voyage with a cargo card used, an event answered and
// a debuff cured, the end screen and its triple points, a skill bought, and a second voyage.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "audio/AudioController.h"
#include "audio/AudioManager.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/controls.h"
#include "engine/core/node.h"
#include "engine/widgets/event_system.h"
#include "game/GameController.h"
#include "game/首界面.h"
#include "game/首航提示界面.h"
#include "startup/StartInitSequence.h"
#include "startup/pages/InfoAgree.h"
#include "progression/screens/加点界面.h"
#include "support/CleanStateTest.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/focus/KeyFocus.h"

using engine::Key;
using test_support::GameHarness;

namespace {

class KeyboardEndToEnd : public test_support::CleanStateTest {
 protected:
  GameHarness game{{.seed = 7, .tapHintsAway = false}};
  GameController& c() { return game.controller(); }
  KeyFocus& focus() { return *game.Find("FocusRing")->GetComponent<KeyFocus>(); }

  void Press(Key k) {
    DismissHints();
    engine::Keyboard::Press(k);
    game.Advance(0.05);
    game.Settle();
    DismissHints();
  }
  // A first-voyage hint goes with Space, as the player would read it and go on.
  void DismissHints() {
    for (int i = 0; i < 8 && Shown(GameHarness::kFirstHint); ++i) {
      engine::Keyboard::Press(Key::Space);
      game.Advance(0.05);
      game.Settle();
    }
  }
  // Tab until the ring is on the control called `name`; false when a whole round never finds it.
  bool TabTo(const std::string& name) {
    for (int i = 0; i < 40; ++i) {
      Press(Key::Tab);
      if (engine::Component* f = focus().focused(); f && f->node()->name == name) return true;
    }
    return false;
  }
  bool Shown(const std::string& path) { return game.Shown(path); }

  // The things of a voyage that come up by themselves: the event (option 1, then on from its
  // result) and a new debuff's prompt.
  bool AnswerWhatCameUp() {
    bool answered = false;
    for (int guard = 0; guard < 10; ++guard) {
      if (Shown("Screens/Voyage/Bg/Event/Panel/Close")) {
        Press(Key::Space);
      } else if (Shown("Screens/Voyage/Bg/Event")) {
        Press(Key::Num1);
        game.Advance(0.5);
        answered = true;
      } else if (Shown("Screens/Voyage/Bg/DebuffPrompt")) {
        Press(Key::Escape);
        game.Advance(1);
      } else {
        break;
      }
    }
    return answered;
  }
  // In the cargo hold: card `index` (0-5) by its number key, used with Enter, the hold closed.
  void UseCard(int index) {
    Press(Key::C);
    ASSERT_TRUE(Shown("Screens/Voyage/Bg/Cargo"));
    const Key digits[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6};
    Press(digits[index]);
    ASSERT_TRUE(Shown("Screens/Voyage/Bg/Cargo/Detail"));
    Press(Key::Enter);
    Press(Key::Escape);  // the detail
    Press(Key::Escape);  // the hold
    ASSERT_FALSE(Shown("Screens/Voyage/Bg/Cargo"));
  }
  // Every key of a voyage's start: Enter on the start (or the end's 再次出航), the story if it
  // comes, traits 1-3, Enter.
  void ChooseTraitsAndSail() {
    for (int i = 0; i < 400 && Shown("Screens/Home/Story"); ++i) Press(Key::Space);
    ASSERT_EQ(game.ScreenShown(), 1) << "the traits";
    Press(Key::Num1);
    Press(Key::Num2);
    Press(Key::Num3);
    Press(Key::Enter);
    ASSERT_EQ(game.ScreenShown(), 2) << "the voyage";
  }
};

TEST_F(KeyboardEndToEnd, AFirstLaunchToASecondVoyageWithKeysOnly) {
  ASSERT_EQ(game.ScreenShown(), 0);
  Press(Key::Enter);  // 开始航行: the opening story on a first play
  ASSERT_TRUE(Shown("Screens/Home/Story"));
  ChooseTraitsAndSail();

  bool answered = AnswerWhatCameUp(), usedCargo = false, cured = false;
  int* const measures[3] = {&c().voyage.拥有物资措施卡, &c().voyage.拥有健康措施卡, &c().voyage.拥有体力措施卡};
  const bool* debuffs[3] = {&c().voyage.物资Debuff, &c().voyage.健康Debuff, &c().voyage.体力Debuff};
  for (int day = 0; day < 400 && game.ScreenShown() == 2; ++day) {
    while (c().voyage.行动点数 >= c().voyage.抽卡消耗 && game.ScreenShown() == 2) {
      const int draws = c().voyage.抽卡次数;
      Press(Key::Space);
      ASSERT_EQ(c().voyage.抽卡次数, draws + 1) << "Space draws on day " << c().voyage.游戏天数;
    }
    if (game.ScreenShown() != 2) break;
    const bool sailOn = !(usedCargo && cured && answered);  // then let the voyage run out
    for (int m = 0; sailOn && m < 3; ++m)
      if (*debuffs[m] && *measures[m] > 0) {
        UseCard(3 + m);
        ASSERT_FALSE(*debuffs[m]) << "the measure card lifted it";
        cured = true;
      }
    // The attribute cards (0 supplies, 1 health, 2 physique) whenever one fits under its bar's top.
    struct Bar {
      int* cards;
      int* value;
      int* amount;
    };
    const Bar bars[3] = {{&c().voyage.拥有物资卡, &c().voyage.物资, &c().voyage.物资卡恢复点数},
                         {&c().voyage.拥有健康卡, &c().voyage.健康, &c().voyage.健康卡恢复点数},
                         {&c().voyage.拥有体力卡, &c().voyage.体力, &c().voyage.体力卡恢复点数}};
    for (int b = 0; sailOn && b < 3; ++b)
      while (*bars[b].cards > 0 && *bars[b].value + *bars[b].amount <= 100) {
        const int before = *bars[b].value;
        UseCard(b);
        ASSERT_GT(*bars[b].value, before) << "card " << b;
        usedCargo = true;
      }
    Press(Key::N);
    game.Advance(2);
    game.Settle();
    answered = AnswerWhatCameUp() || answered;
  }
  EXPECT_TRUE(usedCargo);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(cured);
  // Each first-voyage hint came once on the way and went with a key.
  const 首航提示界面& hints = *game.Find("Screens/Voyage")->GetComponent<首航提示界面>();
  for (int h = 0; h < rules::kFirstHintCount; ++h)
    EXPECT_TRUE(hints.Shown(static_cast<rules::首航提示>(h))) << "hint " << h;
  ASSERT_EQ(game.ScreenShown(), 3) << "the end screen";
  for (int i = 0; i < 400 && KeyDismiss::Topmost(); ++i) Press(Key::Space);  // a victory's story

  // T asks for the triple points; Enter confirms; the points grow by twice the voyage's.
  progression::SkillTree& tree = 加点界面::instance->model;
  const int before = tree.剩余点数, earned = c().voyage.游戏结束获得积分;
  ASSERT_GT(earned, 0);
  Press(Key::T);
  ASSERT_TRUE(Shown("Screens/End/TripleAd"));
  Press(Key::Enter);
  EXPECT_EQ(tree.剩余点数, before + 2 * earned);

  Press(Key::Escape);  // 返回港口
  ASSERT_EQ(game.ScreenShown(), 0);
  ASSERT_TRUE(TabTo("SkillTree"));
  Press(Key::Enter);
  ASSERT_TRUE(Shown("Progression/SkillTree"));
  ASSERT_TRUE(TabTo("Node0"));
  Press(Key::Enter);  // the purchase question
  game.Advance(1);    // it slides in
  Press(Key::Enter);  // its confirmation
  game.Advance(1);    // it slides away
  EXPECT_EQ(tree.所有按钮.at(0).当前等级, 1) << "a skill bought";
  EXPECT_LT(tree.剩余点数, before + 3 * earned);
  ASSERT_TRUE(TabTo("Info"));
  Press(Key::Enter);  // a skill's description; Esc closes it before the tree
  ASSERT_TRUE(Shown("Progression/SkillTree/DescriptionLayer/Description"));
  Press(Key::Escape);
  EXPECT_FALSE(Shown("Progression/SkillTree/DescriptionLayer/Description"));
  ASSERT_TRUE(Shown("Progression/SkillTree"));
  Press(Key::Escape);
  ASSERT_FALSE(Shown("Progression/SkillTree"));

  Press(Key::Enter);  // the second voyage: no story this time
  ChooseTraitsAndSail();
  EXPECT_EQ(c().voyage.抽卡次数, 0);
}

// Esc in the cargo hold closes the detail, then the hold, each with the back sound its button makes.
TEST_F(KeyboardEndToEnd, EscClosesTheCargoHoldWithTheBackSound) {
  Press(Key::Enter);
  ChooseTraitsAndSail();
  AnswerWhatCameUp();
  const auto backSounds = [] {
    int playing = 0;
    for (const engine::AudioSource* s : AudioController::main->发声)
      playing += s->isPlaying() && s->clip() == AudioController::main->返回类按钮.get();
    return playing;
  };
  Press(Key::C);
  Press(Key::Num2);
  ASSERT_TRUE(Shown("Screens/Voyage/Bg/Cargo/Detail"));
  for (const char* closed : {"Screens/Voyage/Bg/Cargo/Detail", "Screens/Voyage/Bg/Cargo"}) {
    SCOPED_TRACE(closed);
    for (engine::AudioSource* s : AudioController::main->发声) s->Stop();
    engine::Keyboard::Press(Key::Escape);
    game.Advance(0.05);
    EXPECT_EQ(backSounds(), 1);
    game.Settle();
    EXPECT_FALSE(Shown(closed));
  }
}

// On home the arrows reach the wide start button from the energy's +1 above it and from the row
// of buttons below, whichever column they are in.
TEST_F(KeyboardEndToEnd, TheArrowsReachTheStartButtonFromAboveAndBelow) {
  c().voyage.游戏体力 = 4;  // the +1 shows
  首界面::instance->刷新首界面();
  game.Settle();
  struct Case {
    const char* from;
    Key key;
  };
  for (const Case& k : {Case{"AddEnergy", Key::Down}, Case{"History", Key::Up}, Case{"Daily", Key::Up}}) {
    SCOPED_TRACE(k.from);
    ASSERT_TRUE(TabTo(k.from));
    engine::Keyboard::Press(k.key);
    game.Advance(0.05);
    ASSERT_NE(focus().focused(), nullptr);
    EXPECT_EQ(focus().focused()->node()->name, "Start");
  }
}

// The settings' two volumes are reached by the keys like every other control there; left and
// right turn the focused one by a tenth, up and down go on to the next control.
TEST_F(KeyboardEndToEnd, TheSettingsVolumesTurnByKeys) {
  ASSERT_EQ(game.ScreenShown(), 0);
  ASSERT_TRUE(TabTo("Settings"));
  Press(Key::Enter);
  game.Advance(1);  // it slides in
  const std::string box = "Overlays/SettingsPanel/Box/";
  struct Volume {
    const char* name;
    AudioType type;
  };
  for (const Volume& v : {Volume{"Music", AudioType::Music}, Volume{"Sfx", AudioType::UISFX}}) {
    SCOPED_TRACE(v.name);
    ASSERT_TRUE(TabTo(v.name));
    auto* slider = game.Find(box + v.name)->GetComponent<engine::Slider>();
    const float before = slider->value();
    Press(Key::Left);
    EXPECT_NEAR(slider->value(), before - 0.1f, 1e-4);
    EXPECT_NEAR(AudioManager::GetSoundSet(v.type), slider->value(), 1e-4) << "the volume follows";
    EXPECT_EQ(focus().focused()->node()->name, v.name) << "the focus stays on it";
    Press(Key::Right);
    EXPECT_NEAR(slider->value(), before, 1e-4);
  }
  Press(Key::Up);
  EXPECT_EQ(focus().focused()->node()->name, "Music") << "up goes on to the control above";
}

}  // namespace

// On a first launch's agreement, a text page opened from its link and closed with Esc gives the
// ring back to that link, so the keys go on from where they were.
class KeyboardStartup : public test_support::CleanStateTest {
 protected:
  GameHarness game{{.seed = 7, .presentationSpeed = 20, .offscreen = true, .throughStartup = true}};
};

TEST_F(KeyboardStartup, EscFromATermsPageLeavesTheRingOnItsLink) {
  InfoAgree* agreement = game.startup()->_infoAgree;
  KeyFocus& focus = *game.Find("StartupFocusRing")->GetComponent<KeyFocus>();
  const auto agreementShown = [&] { return agreement->IsShowing() && agreement->CanvasGroup()->alpha >= 1; };
  ASSERT_TRUE(game.TickUntil(agreementShown));
  for (engine::Button* link : {agreement->_yinsi, agreement->_fuwu}) {
    SCOPED_TRACE(link->node()->name);
    for (int i = 0; i < 10 && focus.focused() != link; ++i) {
      engine::Keyboard::Press(Key::Tab);
      game.Advance(0.05);
    }
    ASSERT_EQ(focus.focused(), link);
    engine::Keyboard::Press(Key::Enter);
    ASSERT_TRUE(game.TickUntil([&] { return !agreement->IsShowing() && KeyDismiss::Topmost(); }));
    game.Advance(1);
    // Tab on the text page reaches its close button, under the ring the agreement had.
    engine::Keyboard::Press(Key::Tab);
    game.Advance(0.05);
    engine::Keyboard::Press(Key::Escape);
    ASSERT_TRUE(game.TickUntil(agreementShown));
    game.Advance(0.5);
    EXPECT_TRUE(focus.ringShown());
    EXPECT_EQ(focus.focused(), link);
  }
}
