// Pictures of every voyage screen in a typical state, written to build/screenshots/ for people to
// look at; each is checked for being drawn, with its text inside the canvas.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "GameHarness.h"
#include "support/CleanStateTest.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/time.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/ScreenFlow.h"
#include "game/rules/Guide.h"
#include "game/rules/VoyageRules.h"
#include "game/显示抽卡.h"
#include "game/游戏界面.h"
#include "game/故事界面.h"
#include "game/结束界面.h"
#include "progression/data/DataPool.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就提示.h"
#include "game/rules/RulesDetail.h"
#include "ui/focus/KeyFocus.h"
#include "ui/tips/TipQueue.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

class GamingScreenshots : public test_support::CleanStateTest {
 protected:
  GamingScreenshots() : GamingScreenshots(HarnessOptions{.seed = 11, .presentationSpeed = 20, .offscreen = true}) {}
  explicit GamingScreenshots(HarnessOptions options) : game(std::move(options)) {}

  // From home, or from the opening's story under way, taps through the story to the talent screen.
  void OpenTalentScreen() {
    game.Settle();
    if (game.ScreenShown() == 0) {
      ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
    }
    for (int taps = 0; game.Shown("Screens/Home/Story") && taps < 100; ++taps) {
      game.Click("Screens/Home/Story");
      game.Advance(0.05);
    }
    ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  }
  // Starts a voyage with the first three offers and waits on the voyage screen.
  void StartVoyage() {
    ASSERT_NO_FATAL_FAILURE(OpenTalentScreen());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
    ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
    ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
    game.Settle();
  }
  // Starts a voyage, answers its first event and loses it to an empty health bar: the end screen.
  void SailToDefeat() {
    ASSERT_NO_FATAL_FAILURE(StartVoyage());
    CloseEvent();
    game.controller().voyage.健康 = 0;
    game.controller().判断游戏结束();
    ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 3; }));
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

// A careful first voyage that shoots each first-voyage hint as it shows, then taps it away.
class FirstHintScreenshots : public GamingScreenshots {
 protected:
  FirstHintScreenshots()
      : GamingScreenshots(HarnessOptions{.seed = 11, .presentationSpeed = 20, .offscreen = true, .answerHint = [this] { ShootHint(); }}) {}
  void ShootHint() {
    const std::string text = game.Find(std::string(GameHarness::kFirstHint) + "/Card/Text")->GetComponent<engine::Text>()->text;
    static const char* const kNames[] = {"draw", "cargo", "event", "debuff", "day_end"};
    for (int h = 0; h < rules::kFirstHintCount; ++h)
      if (text == rules::首航提示文字(static_cast<rules::首航提示>(h), DataPool::Instance())) {
        Shoot(std::string("gaming_first_hint_") + kNames[h]);
        shot.insert(h);
      }
    game.Click(GameHarness::kFirstHint);
  }
  std::set<int> shot;
};

// The first voyage's moments one after another; each hint is shot as Settle meets it.
TEST_F(FirstHintScreenshots, EachHintOverTheMomentItExplains) {
  StartVoyage();
  CloseEvent();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));
  game.Settle();
  GameController& c = game.controller();
  c.voyage.拥有健康卡 = 1;
  c.voyage.健康 = 50;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/CargoButton"));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Card1"));
  game.Advance(0.2);
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Use"));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Close"));
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Back"));
  game.Settle();
  // The day's lowest draws: a debuff is caught.
  rules::PinnedDraws lowest{.ints = {0, 0, 0, 0}};
  c.voyage.random.Pin(&lowest);
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  c.voyage.random.Pin(nullptr);
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/DebuffPrompt/Dismiss"));
  game.Advance(1);
  game.Settle();
  EXPECT_EQ(shot, (std::set<int>{0, 1, 2, 3, 4}));
}

// The text tips on show: each strip's place on the canvas and its text.
struct ShownTip {
  engine::Rect place;
  std::string text;
};
std::vector<ShownTip> ShownTips(GameHarness& game) {
  std::vector<ShownTip> out;
  std::vector<engine::Text*> texts;
  game.Find("Tips")->GetComponentsInChildren(texts);
  for (engine::Text* t : texts)
    if (t->node()->activeInHierarchy() && !t->text.empty())
      out.push_back({t->node()->parent()->rect().WorldRect(), t->text});
  return out;
}

bool Overlap(engine::Rect a, engine::Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The floating amounts on show (the value-tip layer).
std::vector<std::string> ShownValueTips(GameHarness& game) {
  std::vector<std::string> out;
  std::vector<engine::Text*> texts;
  game.Find("ValueTips")->GetComponentsInChildren(texts);
  for (engine::Text* t : texts)
    if (t->node()->activeInHierarchy() && !t->text.empty()) out.push_back(t->text);
  return out;
}

// Tips beside what they explain, never over it nor over the screen fade: each moment is set up,
// shot, and every tip on show checked against the line it must stay below.
TEST_F(GamingScreenshots, TipsStayClearOfWhatTheyExplain) {
  struct Moment {
    const char* name;
    std::function<void()> setUp;
    std::function<std::string()> tip;    // a tip with this text is on show (empty: any)
    std::function<float()> ceiling;      // every tip's top stays below this canvas y
  };
  GameController& c = game.controller();
  const auto top = [this](const char* path) { return [this, p = std::string(path)] { return game.Find(p)->rect().WorldRect().y; }; };
  // Uses each card through its detail panel; the panel of the last stays open when asked.
  const auto useCards = [&](std::vector<int> cards, bool lastDetailOpen = false) {
    c.voyage.健康 = c.voyage.体力 = c.voyage.物资 = 20;
    c.voyage.拥有健康卡 = c.voyage.拥有体力卡 = c.voyage.拥有物资卡 = 9;
    ASSERT_TRUE(game.Click("Screens/Voyage/Bg/CargoButton"));
    game.Settle();
    for (size_t i = 0; i < cards.size(); ++i) {
      ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Card" + std::to_string(cards[i])));
      game.Advance(0.1);
      ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Use"));
      game.Settle();  // the first use's hint goes with a tap
      if (lastDetailOpen && i + 1 == cards.size()) break;
      ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Close"));
      game.Advance(0.1);
    }
    game.Advance(0.8);  // the newest has risen
  };
  const auto closeCargo = [&] {
    if (game.Shown("Screens/Voyage/Bg/Cargo/Detail")) {
      ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Close"));
    }
    if (game.Shown("Screens/Voyage/Bg/Cargo/Panel/Back")) {
      ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Back"));
    }
    game.Advance(3.5);  // the tips have gone
  };
  std::string outcomeTip;
  const Moment moments[] = {
      {"tip_event_result",
       [&] {
         outcomeTip = rules::事件效果文字(*DataPool::Instance().EDPool.find(c.voyage.当前事件), true);
         ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
         game.Advance(0.8);
       },
       [&] { return outcomeTip; },
       [this] {
         // The outcome's last line: from the top of its box down by the height its lines take.
         auto* text = game.Find("Screens/Voyage/Bg/Event/Panel/Text")->GetComponent<engine::Text>();
         const engine::Rect box = text->node()->rect().WorldRect();
         return box.y + box.height - text->preferredHeight();
       }},
      {"tip_cargo_same_card_four_times",
       [&] {
         engine::EventSystem::Tap({540, 200});
         game.Advance(3.5);
         useCards({2, 2, 2, 2});
       },
       [] { return "体力点数 +" + std::to_string(rules::detail::Constant(DataPool::Instance(), "Card_Physique_Recover")) + " ×4"; },
       top("Screens/Voyage/Bg/Cargo/Panel/Header")},
      {"tip_cargo_mixed_cards",
       [&] {
         closeCargo();
         useCards({0, 1, 2, 0, 1});
       },
       [] { return std::string(); }, top("Screens/Voyage/Bg/Cargo/Panel/Header")},
      {"tip_cargo_detail_open",
       [&] {
         closeCargo();
         useCards({2, 0, 1}, true);
       },
       [] { return std::string(); }, top("Screens/Voyage/Bg/Cargo/Panel/Header")},
  };
  // What the open hold must keep in sight under its tips: each card with its count, and over them
  // the detail panel's picture, name and count.
  const auto cargoInSight = [this] {
    std::vector<engine::Node*> out;
    const std::string panel = "Screens/Voyage/Bg/Cargo/Panel/", detail = "Screens/Voyage/Bg/Cargo/Detail/Panel/";
    if (game.Shown("Screens/Voyage/Bg/Cargo/Detail")) {
      for (const char* part : {"Picture", "Name", "Count"}) out.push_back(game.Find(detail + part));
    } else if (game.Shown("Screens/Voyage/Bg/Cargo/Panel")) {
      for (int i = 0; i < 6; ++i)
        for (const char* part : {"Card", "Count"}) out.push_back(game.Find(panel + part + std::to_string(i)));
    }
    return out;
  };
  StartVoyage();
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    m.setUp();
    const std::string wanted = m.tip();
    Shoot(std::string("gaming_") + m.name);
    const std::vector<ShownTip> tips = ShownTips(game);
    ASSERT_FALSE(tips.empty());
    bool found = wanted.empty();
    for (const ShownTip& t : tips) {
      found = found || t.text == wanted;
      EXPECT_LE(t.place.y + t.place.height, m.ceiling()) << t.text;
      for (engine::Node* n : cargoInSight())
        EXPECT_FALSE(Overlap(t.place, n->rect().WorldRect())) << t.text << " over " << n->name;
    }
    EXPECT_TRUE(found) << wanted;
    // The open hold covers the attribute texts: no amount of theirs floats over its cards.
    if (game.Shown("Screens/Voyage/Bg/Cargo/Panel")) {
      EXPECT_TRUE(ShownValueTips(game).empty()) << ShownValueTips(game).front();
    }
  }
  closeCargo();

  // A tip on show as the screen switches: under the black cover, like everything else.
  engine::Time::presentationSpeed = 1;
  TipQueue::ShowTipAction("体力不足");
  c.切换界面(0);
  ASSERT_TRUE(game.TickUntil([&] { return c.遮挡图片->color.a >= 1; }, 2));
  ASSERT_FALSE(ShownTips(game).empty());
  game.Screenshot("gaming_tip_under_the_fade");
  engine::OffscreenBackend* off = game.offscreen();
  int lit = 0;
  for (int y = 0; y < off->height(); y += 16)
    for (int x = 0; x < off->width(); x += 16) lit += (off->PixelAt(x, y) & 0xFFFFFF) != 0;
  EXPECT_EQ(lit, 0) << "nothing over the fade";
  engine::Time::presentationSpeed = 20;
}

// The talent screen's refusals: the tip stays off the cards, the buttons and their captions, and
// on the canvas.
TEST_F(GamingScreenshots, TalentTipsStayClearOfTheCardsAndButtons) {
  ASSERT_NO_FATAL_FAILURE(OpenTalentScreen());
  game.Advance(1);
  const std::string bg = "Screens/Talent/Bg/";
  struct Moment {
    const char* name;
    std::function<void()> act;
  };
  const Moment moments[] = {
      {"confirm_with_none", [&] { ASSERT_TRUE(game.Click(bg + "Confirm")); }},
      {"a_fourth_trait",
       [&] {
         for (int i = 0; i < 4; ++i) ASSERT_TRUE(game.Click(bg + "Trait" + std::to_string(i)));
       }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    m.act();
    game.Advance(0.8);  // risen
    Shoot(std::string("gaming_tip_talent_") + m.name);
    const std::vector<ShownTip> tips = ShownTips(game);
    ASSERT_FALSE(tips.empty());
    for (const ShownTip& t : tips) {
      EXPECT_GE(t.place.y, 0) << t.text;
      for (const char* part : {"Trait0", "Trait1", "Trait2", "Trait3", "Redeal", "Confirm", "RedealHint", "Back", "Sail"})
        EXPECT_FALSE(Overlap(t.place, game.Find(bg + part)->rect().WorldRect())) << t.text << " over " << part;
    }
  }
}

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
  // Slowed to normal speed so that 0.12 seconds lands in the middle of the draw. At the fixture's
  // speed of 20 the same step would cover about 2.4 seconds of presentation.
  engine::Time::presentationSpeed = 1;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));
  game.Advance(0.12);
  Shoot("gaming_card_draw");
  // Back to the fixture's speed, so the draw runs out quickly before the mileage card is put up.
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
  Debuff提示界面::instance->显示提示(game::DebuffPromptOf(rules::显示提示(c.voyage), DataPool::Instance()));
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
  ASSERT_NO_FATAL_FAILURE(SailToDefeat());
  Shoot("gaming_defeat");
  game.Relaunch();
  Shoot("gaming_home_after_voyage");
}

// The statistics page after a voyage: its chart clear of the two transfer buttons at its foot,
// and those on the canvas with room to spare.
TEST_F(GamingScreenshots, StatisticsChartClearOfTheTransferButtons) {
  ASSERT_NO_FATAL_FAILURE(SailToDefeat());
  ASSERT_TRUE(game.Click("Screens/End/Bg/Port"));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/History"));
  game.Advance(0.5);
  engine::Node* page = game.Find("Progression/Statistics");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(game.Click("Progression/History/Bg/Header/Statistics"));
  game.Advance(0.5);
  Shoot("gaming_statistics");
  const engine::Rect chart = game.Find("Progression/Statistics/Bg/ChartPanel")->rect().WorldRect();
  for (const char* button : {"Export", "Import"}) {
    SCOPED_TRACE(button);
    const engine::Rect r = game.Find(std::string("Progression/Statistics/Bg/") + button)->rect().WorldRect();
    EXPECT_FALSE(Overlap(r, chart));
    EXPECT_GE(r.y, 20) << "off the canvas's foot";
  }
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
  // The wait's result is not asserted: if the limit of 5 runs out, the picture is taken all the
  // same.
  game.TickUntil([] { return 成就提示::instance->c >= 1 && !成就提示::instance->成就名称->text.empty(); }, 5);
  Shoot("gaming_achievement_banner");
  game.controller().切换界面(0);
  game.Settle();
  加点界面::instance->获取点数(40, 0);
  ASSERT_TRUE(game.Click("Screens/Home/Bg/SkillTree"));
  game.Advance(0.5);
  // Node0 is bought twice, each time through its own dialog. The pauses give the dialog time to
  // come and go before the next click needs it or the node beneath.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Tree/Node0"));
    game.Advance(0.8);
    ASSERT_TRUE(game.Click("Progression/SkillTree/PurchaseDialog/Box/Confirm"));
    game.Advance(0.8);
  }
  Shoot("gaming_skill_tree");
  // This dialog is left open for its picture and then cancelled, so that Back can be reached
  // again.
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
  ASSERT_NO_FATAL_FAILURE(OpenTalentScreen());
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

// The talent screen's way back speaks of the saved voyage only when there is one: on a first
// start there is none; after a day sailed and a return to port there is.
TEST_F(GamingScreenshots, TheWayBackFromTheTraitsNamesASavedVoyageOnlyWhenThereIsOne) {
  const auto backQuestionText = [this] {
    game.Advance(0.5);
    EXPECT_TRUE(game.Click("Screens/Talent/Bg/Back"));
    game.Advance(0.3);
    return game.Find("Screens/Talent/BackQuestion/Card/Prompt")->GetComponent<engine::Text>()->text;
  };
  const std::string saved = "保存的航行仍可继续";
  ASSERT_NO_FATAL_FAILURE(OpenTalentScreen());
  EXPECT_EQ(backQuestionText().find(saved), std::string::npos) << "no voyage saved yet";
  ASSERT_TRUE(game.Click("Screens/Talent/BackQuestion/Card/Cancel"));

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
  game.Settle();
  CloseEvent();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  game.controller().切换界面(0);
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/NewVoyage"));
  game.Advance(0.5);
  ASSERT_TRUE(game.Click("Screens/Home/NewVoyageQuestion/Card/Confirm"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  EXPECT_NE(backQuestionText().find(saved), std::string::npos) << "the saved voyage waits at port";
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
