// The settings on the panel: volumes shown and stored through the audio manager, the version line,
// the back button, and the privacy and terms pages opened through the page manager.
#include "audio/GameSet.h"

#include "audio/AudioManager.h"
#include "audio/ComfortSet.h"
#include "engine/widgets/graphic.h"
#include "ui/look/PageLook.h"
#include "engine/core/time.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/ui_system.h"
#include "startup/pages/FuwuShow.h"
#include "startup/pages/TermsPages.h"
#include "startup/pages/YinsiShow.h"
#include "storage/ApplicationConst.h"
#include "support/AudioTestKit.h"
#include "support/SettingsPanelFixture.h"
#include "ui/UIManager.h"

using namespace audiotest;
using engine::Prefs;

namespace {

// The agreement page of the start-up scene, which the text pages go back to when it opened them.
class AgreementPage : public UIBase {
 protected:
  void Register() override { UIManager::I()->Register<AgreementPage>(this); }
};

class GameSetTest : public SettingsPanelTest {
 protected:
  GameSetTest() {
    AudioManager::I();
    BuildPanel();
  }
  // The wait covers the whole appearing: at 0.3 s the panel is still on its way, by 0.6 s it is
  // fully shown.
  void Show() {
    ui.panel->出现使用();
    Seconds(0.6);
  }
  // P is deduced from the builder, so one helper serves both text pages. The agreement page is
  // handed over while the build scope is still open, and it is the page a text page may go back to
  // on closing.
  template <class P>
  P* TextPage(P* (*build)(engine::Node*), UIBase* agreement) {
    engine::BuildScope scope;
    P* page = build(canvas);
    page->_infoAgree = agreement;
    return page;
  }
  // IsShowing alone is not enough here; the page must also have reached full opacity.
  static bool Visible(UIBase* page) { return page->IsShowing() && page->CanvasGroup()->alpha == 1; }
};

TEST_F(GameSetTest, WithNothingStoredBothSlidersOpenAtEightyPercent) {
  Show();
  EXPECT_FLOAT_EQ(ui.settings->_musicSlider->value(), 0.8f);
  EXPECT_FLOAT_EQ(ui.settings->_uiSfxSlider->value(), 0.8f);
  // Putting the default on a slider must not run the path that stores a change, or merely looking
  // at the panel would turn 0.8 into the player's own choice.
  EXPECT_FALSE(Prefs::HasKey("Music")) << "showing the sliders stores nothing";
}

TEST_F(GameSetTest, SlidersShowTheStoredVolumesAndStoreTheirChanges) {
  Prefs::SetFloat("Music", 0.3f);
  Prefs::SetFloat("UISFX", 0.6f);
  Show();
  EXPECT_FLOAT_EQ(ui.settings->_musicSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(ui.settings->_uiSfxSlider->value(), 0.6f);

  ui.settings->_musicSlider->SetValue(0.5f);
  ui.settings->_uiSfxSlider->SetValue(0);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("UISFX"), 0);
  // The mixer values checked in this test lie on a straight line, 80 * volume - 80 dB: 0.5 gives
  // -40, 0 gives -80 and 0.25 gives -60.
  EXPECT_FLOAT_EQ(MixerDb("Music"), -40);
  EXPECT_FLOAT_EQ(MixerDb("UISFX"), -80);

  // The main volume is set by a direct call here, not through a slider, yet it is stored and
  // reaches the mixer the same way.
  ui.settings->SetMainSfx(0.25f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Main"), 0.25f);
  EXPECT_FLOAT_EQ(MixerDb("Main"), -60);
}

TEST_F(GameSetTest, AnimationSpeedIsChosenStoredAndTakenUpAgain) {
  // The buttons stand for speeds 1, 2 and 4 in that order, so a stored 4 belongs to index 2 and
  // the press on index 1 below gives 2.
  Prefs::SetInt("AnimationSpeed", 4);
  Show();
  EXPECT_EQ(engine::Time::presentationSpeed, 4);
  EXPECT_FALSE(ui.settings->_speedButtons[2]->IsInteractable()) << "the chosen speed shows pressed in";

  ui.settings->_speedButtons[1]->Press();
  EXPECT_EQ(engine::Time::presentationSpeed, 2);
  EXPECT_EQ(Prefs::GetInt("AnimationSpeed"), 2);
  // The choice works like a radio group: the new button locks and the one that was locked before
  // opens again.
  EXPECT_TRUE(ui.settings->_speedButtons[2]->IsInteractable());
  EXPECT_FALSE(ui.settings->_speedButtons[1]->IsInteractable());
}

TEST_F(GameSetTest, WithNoStoredSpeedAnimationsRunAtNormalSpeed) {
  // A speed left over from elsewhere. Without it the check for 1 would also pass if showing the
  // panel left the speed alone.
  engine::Time::presentationSpeed = 3;
  Show();
  EXPECT_EQ(engine::Time::presentationSpeed, 1);
  EXPECT_FALSE(Prefs::HasKey("AnimationSpeed")) << "showing the panel stores nothing";
}

TEST_F(GameSetTest, AnUnknownStoredSpeedRunsAtNormalSpeed) {
  // 3 lies between the choices 2 and 4 but is not rounded to either; the speed falls back to 1 and
  // the button for 1 shows as chosen.
  Prefs::SetInt("AnimationSpeed", 3);
  Show();
  EXPECT_EQ(engine::Time::presentationSpeed, 1);
  EXPECT_FALSE(ui.settings->_speedButtons[0]->IsInteractable());
}

// Text size, reduced motion and high contrast: each stored beside the volumes, in effect at once,
// the chosen one shown pressed in; with nothing stored, motion follows what the system asked for.
TEST_F(GameSetTest, ComfortSettingsAreStoredAndAppliedAtOnce) {
  Show();
  auto* comfort = ui.move->node()->GetComponent<ComfortSet>();
  ASSERT_NE(comfort, nullptr);
  EXPECT_EQ(engine::Text::sizeScale, 1);
  EXPECT_FALSE(comfort->_textSizeButtons[0]->IsInteractable());

  // Index 2 is the 150 percent choice. The preference holds whole percent and the scale is that
  // divided by 100, so 150 becomes 1.5.
  comfort->_textSizeButtons[2]->Press();
  EXPECT_EQ(engine::Text::sizeScale, 1.5f);
  EXPECT_EQ(Prefs::GetInt("TextSize"), 150);
  EXPECT_FALSE(comfort->_textSizeButtons[2]->IsInteractable());
  EXPECT_TRUE(comfort->_textSizeButtons[0]->IsInteractable());

  comfort->_motionButtons[1]->Press();
  EXPECT_TRUE(engine::Time::reducedMotion);
  EXPECT_EQ(Prefs::GetInt("ReducedMotion"), 1);
  comfort->_contrastButtons[1]->Press();
  EXPECT_TRUE(look::HighContrast());
  EXPECT_EQ(Prefs::GetInt("HighContrast"), 1);
  EXPECT_EQ(look::HighContrastColour(look::kInk), engine::Color::Black());
  comfort->_contrastButtons[0]->Press();
  EXPECT_FALSE(look::HighContrast());

  // A new launch takes up what was stored, whatever the system says.
  engine::Text::sizeScale = 1;
  // Only the statics are put back; the preferences keep 150 and 1. So the values checked below can
  // come only from ApplyStored reading them.
  engine::Time::reducedMotion = false;
  ComfortSet::ApplyStored();
  EXPECT_EQ(engine::Text::sizeScale, 1.5f);
  EXPECT_TRUE(engine::Time::reducedMotion);
}

TEST_F(GameSetTest, WithNothingStoredMotionFollowsTheSystemAndTextIsNormalSize) {
  // Both system answers are tried, since code that forced motion one way would still pass with one
  // of them.
  for (const bool system : {false, true}) {
    engine::Time::reducedMotion = system;
    Prefs::SetInt("TextSize", 130);  // not one of the choices
    ComfortSet::ApplyStored();
    EXPECT_EQ(engine::Time::reducedMotion, system);
    EXPECT_EQ(engine::Text::sizeScale, 1);
    // Following the system must not be stored, or the next launch would take it for the player's
    // choice and stop following.
    EXPECT_FALSE(Prefs::HasKey("ReducedMotion"));
  }
}

TEST_F(GameSetTest, ShowsTheVersionAndABackButtonOnlyDuringAGame) {
  Show();
  EXPECT_EQ(ui.settings->_versionText->text, "游戏版本 : " + ApplicationConst::AppVersion());
  EXPECT_FALSE(ui.settings->_backButton->node()->activeSelf());
  ui.panel->消失使用();
  Seconds(0.6);
  // The flag changes while the panel is hidden, and the next showing brings up the back button.
  GameState::IsGaming = true;
  Show();
  EXPECT_TRUE(ui.settings->_backButton->node()->activeSelf());
}

TEST_F(GameSetTest, TheKeysLineShowsUntilAFingerHasTouchedTheScreen) {
  engine::Node* keys = ui.move->node()->Find("Keys");
  Show();
  EXPECT_TRUE(keys->activeSelf()) << "a keyboard's keys where no finger has touched";
  ui.panel->消失使用();
  Seconds(0.6);
  // Stands for a finger on the screen, noted while the panel is hidden, so the next showing has to
  // take it into account.
  engine::EventSystem::NoteTouch();
  Show();
  EXPECT_FALSE(keys->activeSelf()) << "a phone has no keys to press";
}

// Wherever the panel is not, a tap on the dimmed veil closes it as Esc or its close button would.
TEST_F(GameSetTest, ATapOnTheVeilClosesThePanelATapOnItDoesNot) {
  engine::UiSystem::Install(rt);  // pointer events reach the widgets
  Show();
  // The tap on the panel goes first, because the tap on the veil closes it and leaves nothing to
  // test.
  const engine::Vec2 onPanel = ui.move->node()->rect().WorldRect().center();
  engine::EventSystem::Tap(onPanel);
  Seconds(0.6);
  EXPECT_TRUE(ui.panel->node()->activeSelf()) << "a tap on the panel itself";
  // The box spans x 90 to 990 and y 210 to 1710, so this point misses it on both axes.
  engine::EventSystem::Tap({60, 1860});  // the corner of the screen: the veil
  Seconds(0.6);
  EXPECT_FALSE(ui.panel->node()->activeSelf());
}

TEST_F(GameSetTest, TheGameSettingFlagFollowsThePanel) {
  ui.panel->出现使用();
  Seconds(0.3);
  EXPECT_FALSE(GameState::GameSetting) << "set only once the panel is fully shown";
  Seconds(0.3);
  EXPECT_TRUE(GameState::GameSetting);
  ui.close->Press();
  Seconds(0.6);
  EXPECT_FALSE(GameState::GameSetting);
}

// Opened from the settings, the pages close back onto the panel: the agreement page stays hidden.
TEST_F(GameSetTest, PrivacyAndTermsButtonsOpenTheirPagesOverThePanel) {
  engine::Node* agreementRoot = canvas->AddChild("InfoAgree");
  agreementRoot->AddChild("Bg");
  auto* agreement = agreementRoot->AddComponent<AgreementPage>();
  auto* privacy = TextPage(BuildYinsiShow, agreement);
  privacy->_yinsi = "隐私政策";
  auto* terms = TextPage(BuildFuwuShow, agreement);
  terms->_fuwu1 = "用户协议第一页";
  // Both pages are in place before the first press; the next test shows that without them a press
  // only logs.
  Frames(2);
  Show();

  ui.settings->_privacyButton->Press();
  Seconds(0.3);
  EXPECT_TRUE(Visible(privacy));
  EXPECT_EQ(privacy->_context->text, "隐私政策");
  privacy->_close->Press();
  Seconds(0.3);
  EXPECT_FALSE(privacy->IsShowing());

  ui.settings->_userPrivacyButton->Press();
  Seconds(0.3);
  EXPECT_TRUE(Visible(terms));
  EXPECT_EQ(terms->_context->text, "用户协议第一页");
  terms->_close->Press();
  Seconds(0.3);
  EXPECT_FALSE(terms->IsShowing());

  // Both pages were given the agreement page to go back to, so this shows that closing them after
  // opening from the settings does not use it.
  EXPECT_FALSE(agreement->IsShowing());
  EXPECT_TRUE(ui.panel->node()->activeSelf());
}

TEST_F(GameSetTest, ButtonsOfPagesThatAreNotRegisteredOnlyLog) {
  // The capture starts before the presses so that it holds their lines. Each line must name the
  // page that could not be opened, and the panel stays up.
  engine::LogCapture log;
  Show();
  ui.settings->_privacyButton->Press();
  ui.settings->_userPrivacyButton->Press();
  Frames(2);
  EXPECT_TRUE(log.Contains("YinsiShow"));
  EXPECT_TRUE(log.Contains("FuwuShow"));
  EXPECT_TRUE(ui.panel->node()->activeSelf());
}

}  // namespace
