// Pictures of every voyage screen in a typical state, written to build/screenshots/ for people to
// look at; each is checked for being drawn, with its text inside the canvas.
#include <gtest/gtest.h>

#include <set>

#include "GameHarness.h"
#include "support/CleanStateTest.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/time.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/rules/VoyageRules.h"
#include "game/显示抽卡.h"
#include "game/游戏界面.h"
#include "game/故事界面.h"
#include "game/结束界面.h"
#include "progression/data/DataPool.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就提示.h"
#include "ui/focus/KeyFocus.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

class GamingScreenshots : public test_support::CleanStateTest {
 protected:
  GamingScreenshots() : game(HarnessOptions{.seed = 11, .presentationSpeed = 20, .offscreen = true}) {}

  // Starts a voyage with the first three offers and waits on the voyage screen.
  void StartVoyage() {
    game.Settle();
    if (game.ScreenShown() == 0) {
      ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
    }
    for (int taps = 0; game.Shown("Screens/Home/Story") && taps < 100; ++taps) {
      game.Click("Screens/Home/Story");
      game.Advance(0.05);
    }
    ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
    ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
    ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
    game.Settle();
  }
  // Answers the event on show with its first option and taps the panel away.
  void CloseEvent() {
    ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
    game.Advance(0.5);
    engine::EventSystem::Tap({540, 200});
    game.Advance(0.2);
  }
  // The picture is not blank: the pixels differ across the frame.
  void Shoot(const std::string& name) {
    game.Screenshot(name);
    engine::OffscreenBackend* off = game.offscreen();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < off->height(); y += 37)
      for (int x = 0; x < off->width(); x += 29) colours.insert(off->PixelAt(x, y));
    EXPECT_GT(colours.size(), 8u) << name << " looks blank";
  }

  GameHarness game;
};

TEST_F(GamingScreenshots, HomeTalentAndVoyage) {
  Shoot("gaming_home");
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  game.Advance(1.5);
  Shoot("gaming_story_page");
  for (int taps = 0; game.Shown("Screens/Home/Story") && taps < 100; ++taps) {
    game.Click("Screens/Home/Story");
    game.Advance(0.05);
  }
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  game.Advance(1);
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait0"));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait2"));
  Shoot("gaming_talent_selection");
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait3"));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
  game.Settle();
  Shoot("gaming_event");
  CloseEvent();

  GameController& c = game.controller();
  c.voyage.体力Debuff = true;
  c.voyage.物资Debuff = true;
  c.显示事件();
  game.Advance(0.1);
  Shoot("gaming_voyage_two_debuffs");
}

TEST_F(GamingScreenshots, CardDrawAndRareMileageCard) {
  StartVoyage();
  CloseEvent();
  engine::Time::presentationSpeed = 1;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));
  game.Advance(0.12);
  Shoot("gaming_card_draw");
  engine::Time::presentationSpeed = 20;
  game.Settle();

  // The rarest mileage card, as the draw presents it (it stands for two seconds).
  engine::Time::presentationSpeed = 1;
  游戏界面::instance->显示里程图片(0);
  game.Advance(0.5);
  EXPECT_TRUE(game.Shown("Screens/Voyage/Bg/MileageCard/Burst"));
  Shoot("gaming_rare_mileage_card");
}

TEST_F(GamingScreenshots, CargoHoldWithDetailsAndDebuffPrompt) {
  StartVoyage();
  CloseEvent();
  GameController& c = game.controller();
  c.voyage.拥有健康卡 = 2;
  c.voyage.拥有体力措施卡 = 1;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/CargoButton"));
  game.Settle();
  Shoot("gaming_cargo_hold");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Card1"));
  game.Advance(0.2);
  Shoot("gaming_cargo_details");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Close"));
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Back"));
  game.Settle();

  c.voyage.健康Debuff = true;
  c.voyage.体力Debuff = true;
  Debuff提示界面::instance->显示提示(rules::显示提示(c.voyage, DataPool::Instance()));
  c.显示事件();
  game.Advance(1);
  Shoot("gaming_debuff_prompt");
}

TEST_F(GamingScreenshots, VictoryAndDefeat) {
  StartVoyage();
  CloseEvent();
  GameController& c = game.controller();
  c.voyage.游戏天数 = 64;
  c.voyage.抽卡次数 = 120;
  c.voyage.里程 = 10000;
  game.controller().判断游戏结束();
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 3; }));
  game.Advance(3);
  Shoot("gaming_victory_story");
  for (int taps = 0; game.Shown("Screens/End/SuccessStory") && taps < 100; ++taps) {
    game.Click("Screens/End/SuccessStory");
    game.Advance(0.05);
  }
  game.Settle();
  Shoot("gaming_victory");

  ASSERT_TRUE(game.Click("Screens/End/Bg/Again"));
  StartVoyage();
  CloseEvent();
  game.controller().voyage.健康 = 0;
  game.controller().判断游戏结束();
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 3; }));
  game.Settle();
  Shoot("gaming_defeat");
  game.Relaunch();
  Shoot("gaming_home_after_voyage");
}

TEST_F(GamingScreenshots, HomeWithASavedVoyageAndSettings) {
  StartVoyage();
  CloseEvent();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  game.controller().切换界面(0);
  game.Settle();
  Shoot("gaming_home_saved_voyage");
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Settings"));
  game.Advance(1);
  Shoot("gaming_settings");
}

TEST_F(GamingScreenshots, SkillTreePurchaseDialogAchievementsAndBanner) {
  StartVoyage();  // the first voyage started is announced on the banner
  game.TickUntil([] { return 成就提示::instance->c >= 1 && !成就提示::instance->成就名称->text.empty(); }, 5);
  Shoot("gaming_achievement_banner");
  game.controller().切换界面(0);
  game.Settle();
  加点界面::instance->获取点数(40, 0);
  ASSERT_TRUE(game.Click("Screens/Home/Bg/SkillTree"));
  game.Advance(0.5);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Tree/Node0"));
    game.Advance(0.8);
    ASSERT_TRUE(game.Click("Progression/SkillTree/PurchaseDialog/Box/Confirm"));
    game.Advance(0.8);
  }
  Shoot("gaming_skill_tree");
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Tree/Node1"));
  game.Advance(0.8);
  Shoot("gaming_purchase_dialog");
  ASSERT_TRUE(game.Click("Progression/SkillTree/PurchaseDialog/Box/Cancel"));
  game.Advance(0.8);
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Header/Back"));
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Achievements"));
  game.Advance(0.8);
  Shoot("gaming_achievements");
}

// The keyboard's states: the focus ring on home and on the talent cards, the talent screen's way
// back, the pause menu and the guide to the rules.
TEST_F(GamingScreenshots, FocusRingPauseMenuAndGuide) {
  game.Settle();
  engine::Keyboard::Press(engine::Key::Tab);
  game.Advance(0.1);
  auto* ring = game.Find("FocusRing")->GetComponent<KeyFocus>();
  ASSERT_TRUE(ring->ringShown());
  Shoot("keys_home_focus_ring");

  ASSERT_TRUE(game.Click("Screens/Home/Bg/Guide"));
  game.Advance(0.5);
  Shoot("keys_guide");
  engine::Keyboard::Press(engine::Key::PageDown);
  game.Advance(0.2);
  Shoot("keys_guide_scrolled");
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(0.2);
  ASSERT_FALSE(game.Shown("Overlays/Guide"));

  StartVoyage();
  game.Settle();
  if (game.Shown("Screens/Voyage/Bg/Event")) CloseEvent();
  game.Settle();
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(0.2);
  ASSERT_TRUE(game.Shown("Screens/Voyage/PauseMenu"));
  engine::Keyboard::Press(engine::Key::Down);
  game.Advance(0.1);
  Shoot("keys_pause_menu");
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(0.2);
  EXPECT_FALSE(game.Shown("Screens/Voyage/PauseMenu"));
}

TEST_F(GamingScreenshots, TalentScreenByKeysWithItsWayBack) {
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  for (int taps = 0; game.Shown("Screens/Home/Story") && taps < 100; ++taps) {
    game.Click("Screens/Home/Story");
    game.Advance(0.05);
  }
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  game.Advance(1);
  engine::Keyboard::Press(engine::Key::Num2);
  engine::Keyboard::Press(engine::Key::Right);
  engine::Keyboard::Press(engine::Key::Down);
  game.Advance(0.2);
  Shoot("keys_talent_focus");
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(0.2);
  ASSERT_TRUE(game.Shown("Screens/Talent/BackQuestion"));
  Shoot("keys_talent_back_question");
}

// Every page of every story, whole, fits its card and fills it: the card is no taller than its
// longest page needs with a line to spare.
TEST_F(GamingScreenshots, EveryStoryPageFitsACardItFills) {
  game.Settle();
  for (const char* path : {"Screens/Home/Story", "Screens/End/SuccessStory", "Screens/End/OvertimeStory"}) {
    SCOPED_TRACE(path);
    engine::Node* node = game.Find(path);
    ASSERT_NE(node, nullptr);
    auto* story = node->GetComponent<故事界面>();
    engine::Text* text = story->文字显示框;
    const engine::Rect box = text->node()->rect().rect();
    float tallest = 0;
    for (const std::string& page : story->故事) {
      SCOPED_TRACE(page);
      text->text = page;
      EXPECT_TRUE(text->Fits());
      tallest = std::max(tallest, text->preferredHeight());
    }
    const float line = static_cast<float>(text->fontSize) * text->lineSpacing;
    EXPECT_LE(box.height - tallest, 1.5f * line) << "more than a spare line of empty card";
  }
  // The opening's first page as the player reads it.
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  game.Advance(0.5);
  game.Click("Screens/Home/Story");  // the page at once
  game.Advance(0.1);
  Shoot("gaming_story_page_whole");
}

}  // namespace
