// The voyage screens on the real game scene, for what the rules cannot show: the screen switch
// and its page-turn handlers, the card display serialising draws, the next-day button during its
// transition, the debuff prompt, the banner, the ads of each screen, the story page, and rule
// timings that stay exact whatever the presentation speed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "support/CleanStateTest.h"
#include "ads/CsjBannerAndReward.h"
#include "ads/CsjRewardAd.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/platform/announcer.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/首航提示界面.h"
#include "game/GameSession.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "game/故事界面.h"
#include "game/游戏界面.h"
#include "game/结束界面.h"
#include "game/选择天赋.h"
#include "progression/data/DataPool.h"
#include "progression/screens/成就提示.h"
#include "storage/AesCipher.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

// Step handed to the story page's runtime, which the tests there advance without the game harness.
constexpr double kFrame = 1.0 / 60.0;

class GameScreens : public test_support::CleanStateTest {
 protected:
  explicit GameScreens(float speed = 20) : game(HarnessOptions{.seed = 2, .presentationSpeed = speed}) {}
  explicit GameScreens(HarnessOptions options) : game(std::move(options)) {}

  GameController& c() { return game.controller(); }
  // On the voyage screen with the opening event answered and gone.
  void StartVoyage() {
    rules::CarefulPolicy policy;
    ASSERT_TRUE(game.StartVoyage(policy)) << game.stuck;
    game.Settle();
    ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
    game.Advance(0.5);
    engine::EventSystem::Tap({540, 200});
    game.Advance(0.1);
    ASSERT_FALSE(game.Shown("Screens/Voyage/Bg/Event"));
  }
  int SavedDraws() {
    return nlohmann::json::parse(AesCipher::Saves().AESDecrypt(engine::Prefs::GetString("Playing")))["Gamble_Count"].get<int>();
  }
  engine::Button* ButtonAt(const std::string& path) { return game.Find(path)->GetComponent<engine::Button>(); }

  GameHarness game;
};

// The first-voyage hints are answered by the test itself.
class FirstVoyageHints : public GameScreens {
 protected:
  FirstVoyageHints() : GameScreens(HarnessOptions{.seed = 2, .tapHintsAway = false}) {}
  首航提示界面& hints() { return *game.Find("Screens/Voyage")->GetComponent<首航提示界面>(); }
  std::string HintText() { return game.Find("Screens/Voyage/FirstHint/Card/Text")->GetComponent<engine::Text>()->text; }
  void TapHint() {
    ASSERT_TRUE(game.Click(GameHarness::kFirstHint));
    game.Settle();
  }
};

TEST_F(FirstVoyageHints, EachShowsOnceNeverOverTheDayTransitionAndTheSettingBringsThemBack) {
  rules::CarefulPolicy policy;
  ASSERT_TRUE(game.StartVoyage(policy)) << game.stuck;
  game.Settle();
  // The opening event: its hint over it, which goes with a tap.
  ASSERT_TRUE(game.Shown(GameHarness::kFirstHint));
  EXPECT_NE(HintText().find("航海事件"), std::string::npos) << HintText();
  bool announced = false;
  for (std::string said = engine::Announcer::Take(); !said.empty(); said = engine::Announcer::Take())
    announced = announced || said == HintText();
  EXPECT_TRUE(announced) << "a screen reader reads the hint";
  TapHint();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
  game.Advance(0.5);
  engine::EventSystem::Tap({540, 200});
  game.Advance(0.1);
  game.Settle();

  // The first draw's hint waits for the card display, and names the draw cost of the table.
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));
  game.Settle();
  ASSERT_TRUE(game.Shown(GameHarness::kFirstHint));
  EXPECT_NE(HintText().find("消耗 3 点行动点"), std::string::npos) << HintText();
  TapHint();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));
  game.Settle();
  EXPECT_FALSE(game.Shown(GameHarness::kFirstHint)) << "a hint shows once";

  // The day's end: not over the transition, then the daily losses from the table.
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Advance(0.05);
  EXPECT_FALSE(game.Shown(GameHarness::kFirstHint)) << "not over the day transition";
  game.Settle();
  game.Advance(0.1);
  ASSERT_TRUE(game.Shown(GameHarness::kFirstHint));
  EXPECT_NE(HintText().find("各减少 9"), std::string::npos) << HintText();
  TapHint();
  EXPECT_TRUE(hints().Shown(rules::首航提示::一天结束));
  EXPECT_FALSE(hints().Shown(rules::首航提示::货仓));

  // The setting forgets them all: the next draw shows its hint again.
  首航提示界面::重新显示(c().context().store);
  EXPECT_FALSE(hints().Shown(rules::首航提示::抽卡));
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));
  game.Settle();
  EXPECT_TRUE(game.Shown(GameHarness::kFirstHint));
}

TEST_F(GameScreens, TheSettingsKeysLineNamesEveryKeyTheScreensTake) {
  const std::string line = game.Find("Overlays/SettingsPanel/Box/Keys")->GetComponent<engine::Text>()->text;
  // Voyage, event and cargo; traits; end screen; lists and long pages; every screen and window.
  for (const char* key : {"空格 抽卡", "N 下一天", "C 货仓", "数字键 选择", "R 重新发牌", "T 三倍技能点", "上下/翻页键 滚动",
                          "方向键/Tab 移动", "回车 确定", "Esc 返回", "F11 全屏"})
    EXPECT_NE(line.find(key), std::string::npos) << key;
}

// For tests that measure in seconds or act in the middle of a transition: at speed 1 the waits
// below match the real durations.
class GameScreensAtNormalSpeed : public GameScreens {
 protected:
  GameScreensAtNormalSpeed() : GameScreens(1) {}
};

TEST_F(GameScreensAtNormalSpeed, PageTurnHandlersRunOnceUnderTheFullCoverAfterTheOldScreensAreHidden) {
  // One record for the switch by number, one for the switch by screen object. The values in
  // `index` start as the opposite of what is expected, so a handler that saw nothing cannot pass.
  struct Seen {
    int runs = 0;
    float cover = 0;
    bool oldShown = true, targetShown = true;
  } index, object;
  // The handler samples the cover and both screens from inside the switch, because their state at
  // that instant is gone once the time advance returns.
  c().翻页监听.Add([&] {
    ++index.runs;
    index.cover = c().遮挡图片->color.a;
    index.oldShown = c().界面[0]->activeSelf();
    index.targetShown = c().界面[3]->activeSelf();
  });
  c().切换界面(3);
  game.Advance(0.36);  // physics steps fall up to one step off the frames
  EXPECT_EQ(index.runs, 0) << "the fade in takes 0.4 s";
  // 0.36 + 0.07 = 0.43 s, just past the 0.4 s fade in. The two checks bracket the moment the
  // handlers run without depending on the exact frame.
  game.Advance(0.07);
  EXPECT_EQ(index.runs, 1);
  EXPECT_EQ(index.cover, 1.0f);
  EXPECT_FALSE(index.oldShown);
  EXPECT_FALSE(index.targetShown) << "the index form runs its handlers before showing the target";
  EXPECT_TRUE(c().switching());
  // 0.85 s after the start the whole switch must be over and the cover node inactive again.
  game.Advance(0.42);
  EXPECT_FALSE(c().switching());
  EXPECT_FALSE(c().遮挡图片->node()->activeSelf());

  // The first handler is not removed by hand, so its count staying at 1 shows that a switch drops
  // its handlers after running them. The third switch, with nothing added, shows the same for this
  // one.
  c().翻页监听.Add([&] {
    ++object.runs;
    object.targetShown = c().界面[0]->activeSelf();
  });
  c().切换界面(c().界面[0]);
  game.Advance(1);
  EXPECT_EQ(index.runs, 1) << "gone after its switch";
  EXPECT_EQ(object.runs, 1);
  EXPECT_TRUE(object.targetShown) << "the object form shows the target first";
  c().切换界面(1);
  game.Advance(1);
  EXPECT_EQ(object.runs, 1);
}

TEST_F(GameScreensAtNormalSpeed, TheCardDisplayTakesOneDrawAtATimeAndSavesWhenItEnds) {
  StartVoyage();
  const int draws = c().voyage.抽卡次数;
  const int points = c().voyage.行动点数;
  engine::Button* draw = ButtonAt("Screens/Voyage/Bg/Draw");
  draw->Press();
  game.Advance(0.1);
  EXPECT_TRUE(c().voyage._isPromptCard);
  draw->Press();  // while the card is on show
  game.Advance(0.1);
  EXPECT_EQ(c().voyage.抽卡次数, draws + 1);
  EXPECT_EQ(c().voyage.行动点数, points - c().voyage.抽卡消耗);
  EXPECT_EQ(SavedDraws(), draws) << "saved only once the card has been shown";
  game.Settle();
  EXPECT_FALSE(c().voyage._isPromptCard);
  EXPECT_EQ(SavedDraws(), draws + 1);
  draw->Press();
  game.Settle();
  EXPECT_EQ(c().voyage.抽卡次数, draws + 2);
}

// A counter change leaves the progression save due; the scene writes it before the store commits
// at the end of that same frame, so what the prefs file holds after any frame has every change.
TEST_F(GameScreens, ADrawsCounterIsInTheProgressionSaveAtTheEndOfItsFrame) {
  StartVoyage();
  const auto savedDraws = [] {
    const std::string counters = nlohmann::json::parse(
        AesCipher::Saves().AESDecrypt(engine::Prefs::GetString("Save")))["GetOver"].get<std::string>();
    const std::size_t at = counters.find("7*0#");
    return at == std::string::npos ? -1 : std::stoi(counters.substr(at + 4));
  };
  const int* counted = DataPool::Instance().GetOverPool.find("7*0");
  ASSERT_NE(counted, nullptr);
  const int before = *counted;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));  // that frame only
  EXPECT_EQ(*DataPool::Instance().GetOverPool.find("7*0"), before + 1);
  EXPECT_EQ(savedDraws(), before + 1);
  EXPECT_FALSE(c().session().progression.skills.saveDue());
}

TEST_F(GameScreensAtNormalSpeed, TheNextDayButtonIgnoresPressesUntilItsTransitionHasEnded) {
  StartVoyage();
  c().voyage.游戏天数 = 1;
  engine::Button* next = ButtonAt("Screens/Voyage/Bg/NextDay");
  next->Press();
  for (double t = 0; t < 1.2; t += 0.1) {
    game.Advance(0.1);
    next->Press();
    engine::Keyboard::Press(engine::Key::N);
  }
  EXPECT_EQ(c().voyage.游戏天数, 2);
  ASSERT_TRUE(game.Settle());
  EXPECT_FALSE(游戏界面::instance->过渡中());
  next->Press();
  game.Settle();
  EXPECT_EQ(c().voyage.游戏天数, 3);
}

TEST_F(GameScreens, KeysPressTheButtonsOnShowAndPanelsTakeThemFromTheScreenBeneath) {
  StartVoyage();
  const int draws = c().voyage.抽卡次数;
  engine::Keyboard::Press(engine::Key::Space);
  game.Settle();
  EXPECT_EQ(c().voyage.抽卡次数, draws + 1);
  // While `panel` covers the voyage screen, Space and N do nothing there; Esc closes the panel.
  auto expectKeysTakenBy = [&](const std::string& panel) {
    ASSERT_TRUE(game.Shown(panel));
    const int draws = c().voyage.抽卡次数, day = c().voyage.游戏天数;
    engine::Keyboard::Press(engine::Key::Space);
    engine::Keyboard::Press(engine::Key::N);
    game.Settle();
    EXPECT_EQ(c().voyage.抽卡次数, draws) << "no draw under " << panel;
    EXPECT_EQ(c().voyage.游戏天数, day) << "no next day under " << panel;
    engine::Keyboard::Press(engine::Key::Escape);
    game.Settle();
    EXPECT_FALSE(game.Shown(panel));
  };
  engine::Keyboard::Press(engine::Key::C);
  game.Settle();
  expectKeysTakenBy("Screens/Voyage/Bg/Cargo");
  engine::Keyboard::Press(engine::Key::N);
  game.Settle();
  EXPECT_EQ(c().voyage.游戏天数, 2);

  // The reward box's ad question covers the buttons as well.
  c().voyage.宝箱天数 = 0;
  c().显示事件();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Chest"));
  game.Settle();
  expectKeysTakenBy("Screens/Voyage/ChestAd");
}

TEST_F(GameScreens, QuestionsAndNoticesCloseFromTheKeyboardAndEscUnderOneNeverLeavesTheGame) {
  rules::CarefulPolicy policy;
  ASSERT_TRUE(game.StartVoyage(policy)) << game.stuck;
  game.Settle();
  // The opening event: 1 answers, then Space goes on from its result without drawing a card.
  const int draws = c().voyage.抽卡次数;
  engine::Keyboard::Press(engine::Key::Num1);
  game.Advance(0.5);
  ASSERT_TRUE(game.Shown("Screens/Voyage/Bg/Event/Panel/Close"));
  engine::Keyboard::Press(engine::Key::Space);
  game.Settle();
  EXPECT_FALSE(game.Shown("Screens/Voyage/Bg/Event"));
  EXPECT_EQ(c().voyage.抽卡次数, draws);

  // A new debuff's prompt: Esc dismisses it.
  c().voyage.体力Debuff = true;
  engine::Keyboard::Press(engine::Key::N);
  game.Settle();
  ASSERT_TRUE(Debuff提示界面::instance->IsOpen());
  engine::Keyboard::Press(engine::Key::Escape);
  game.Advance(1);
  EXPECT_FALSE(Debuff提示界面::instance->IsOpen());

  // Home, with an energy point spent: Esc cancels the ad question instead of quitting the game.
  c().切换界面(0);
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Energy/AddEnergy"));
  game.Settle();
  ASSERT_TRUE(game.Shown("Screens/Home/EnergyAd"));
  engine::Keyboard::Press(engine::Key::Escape);
  game.Settle();
  EXPECT_FALSE(game.Shown("Screens/Home/EnergyAd"));
  EXPECT_FALSE(engine::Application::quitRequested());
  engine::Keyboard::Press(engine::Key::Escape);
  EXPECT_TRUE(engine::Application::quitRequested()) << "Esc on the bare home screen leaves";
}

TEST_F(GameScreens, TheOpeningStoryGoesOnWithKeysToTheTraits) {
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  game.Settle();
  ASSERT_TRUE(game.Shown("Screens/Home/Story")) << "the first play opens with the story";
  engine::Keyboard::Press(engine::Key::Escape);  // a tap's worth, as Space: never leaves the game
  EXPECT_FALSE(engine::Application::quitRequested());
  // The loop ends when the story is gone, whatever its number of pages; the limit of 50 presses
  // keeps a story that never ends from hanging the run.
  for (int presses = 0; game.Shown("Screens/Home/Story") && presses < 50; ++presses) {
    engine::Keyboard::Press(engine::Key::Space);
    game.Advance(0.1);
  }
  game.Settle();
  EXPECT_TRUE(game.Shown("Screens/Talent"));
}

TEST_F(GameScreens, ANewVoyageOverASavedOneAsksFirstAndCancelKeepsTheSaveAndTheEnergy) {
  StartVoyage();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Draw"));  // the saved voyage: one draw
  game.Settle();
  ASSERT_EQ(SavedDraws(), 1);
  c().切换界面(0);
  game.Settle();
  ASSERT_TRUE(game.Shown("Screens/Home/Bg/Buttons/Continue"));
  const int energy = c().voyage.游戏体力;
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/NewVoyage"));
  game.Settle();
  ASSERT_TRUE(game.Shown("Screens/Home/NewVoyageQuestion"));
  // The question says what follows: one energy point now, the save replaced only once a voyage sails.
  EXPECT_TRUE(game.FindText("消耗 1 点疲劳值重新出航；选好天赋出航后，保存的航行才被取代。"));
  ASSERT_TRUE(game.Click("Screens/Home/NewVoyageQuestion/Card/Cancel"));
  game.Settle();
  EXPECT_FALSE(game.Shown("Screens/Home/NewVoyageQuestion"));
  EXPECT_TRUE(game.Shown("Screens/Home/Bg/Buttons/Continue")) << "the saved voyage is still there";
  EXPECT_EQ(c().voyage.游戏体力, energy) << "no energy spent on a cancelled start";

  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/NewVoyage"));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/NewVoyageQuestion/Card/Confirm"));
  game.Settle();
  EXPECT_TRUE(game.Shown("Screens/Talent")) << "confirmed: on to the traits";
  EXPECT_EQ(c().voyage.游戏体力, energy - 1);
  // Esc on the talent screen asks to go back to port, never leaves the game.
  engine::Keyboard::Press(engine::Key::Escape);
  EXPECT_FALSE(engine::Application::quitRequested());
  game.Settle();
  ASSERT_TRUE(game.Shown("Screens/Talent/BackQuestion"));
  // Back from the traits: the saved voyage is as it was (the question said it is only replaced
  // once a new voyage sails) and the start's energy stays spent.
  engine::Keyboard::Press(engine::Key::Enter);
  game.Settle();
  EXPECT_EQ(game.ScreenShown(), 0);
  EXPECT_TRUE(game.Shown("Screens/Home/Bg/Buttons/Continue")) << "the saved voyage still continues";
  EXPECT_EQ(c().voyage.游戏体力, energy - 1);
  EXPECT_EQ(SavedDraws(), 1);

  // Traits chosen and sailed: now the new voyage is the saved one, for one more energy point.
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/NewVoyage"));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/NewVoyageQuestion/Card/Confirm"));
  game.Settle();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
  game.Settle();
  ASSERT_EQ(game.ScreenShown(), 2);
  EXPECT_EQ(c().voyage.游戏天数, 1);
  EXPECT_EQ(SavedDraws(), 0) << "the old voyage is replaced";
  EXPECT_EQ(c().voyage.游戏体力, energy - 2);
}

TEST_F(GameScreens, TheDebuffPromptOpensForANewDebuffOnlyAndListsEveryActiveOne) {
  StartVoyage();
  GameController& s = c();
  s.voyage.游戏天数 = 1;
  s.voyage.健康 = s.voyage.体力 = s.voyage.物资 = 100;
  s.voyage.体力Debuff = true;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  Debuff提示界面* prompt = Debuff提示界面::instance;
  ASSERT_TRUE(prompt->IsOpen()) << "the storm is new";
  const std::string stormOnly = prompt->文字提示->text;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/DebuffPrompt/Dismiss"));
  game.Advance(1);
  EXPECT_FALSE(prompt->IsOpen());
  game.Settle();  // the first debuff's and day's hints, read after the prompt

  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  EXPECT_FALSE(prompt->IsOpen()) << "the same storm again";

  s.voyage.健康Debuff = true;
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  ASSERT_TRUE(prompt->IsOpen()) << "a disease on top of the storm";
  const std::string both = prompt->文字提示->text;
  EXPECT_GT(both.size(), stormOnly.size());
  EXPECT_NE(both.find(stormOnly), std::string::npos) << "the storm is listed after the disease";
}

TEST_F(GameScreens, TheBannerAnnouncesAnAchievementOnce) {
  StartVoyage();  // the first voyage started reaches "初次出航"
  成就提示* banner = 成就提示::instance;
  ASSERT_NE(banner, nullptr);
  const auto announced = [&] { return banner->t > 0 || !banner->成就单.empty(); };
  EXPECT_TRUE(announced()) << "the first voyage started is announced";
  game.TickUntil([&] { return !announced(); }, 10);
  c().session().voyageProgression.存储成就(Counter::开始航行, 1);
  game.Advance(0.1);
  EXPECT_FALSE(announced()) << "reached before, announced before";
}

TEST_F(GameScreens, EachScreenLoadsItsAdWhenShownAndReleasesItWhenHidden) {
  struct Placement {
    const char* name;
    int screen;
    // A function, so that the screen's instance is looked up when the case is checked and not when
    // the table is built.
    std::function<AdAnchorPageItem&()> item;
  };
  const Placement placements[] = {
      {"reward box", 2, []() -> AdAnchorPageItem& { return 游戏界面::instance->_piaoLiuPing; }},
      {"new traits", 1, []() -> AdAnchorPageItem& { return 选择天赋::instance->_refreshTalent; }},
      {"triple points", 3, []() -> AdAnchorPageItem& { return 结束界面::instance->_getThreePoint; }},
  };
  for (const Placement& p : placements) {
    // Three conditions in a row: the ad holder has the expected type, it has a reward ad, and that
    // ad has a loaded instance. The cast gives null for another type, which counts as not loaded.
    auto loaded = [&] {
      auto pair = std::dynamic_pointer_cast<CsjBannerAndReward>(p.item()._bannerAndReward);
      return pair && pair->RewardAd() && pair->RewardAd()->RewardAdInstance() != nullptr;
    };
    EXPECT_FALSE(loaded()) << p.name << " before its screen was shown";
    // The screen is switched on directly, without a page turn, so that becoming active is the only
    // thing that can trigger the load.
    c().界面[p.screen]->SetActive(true);
    game.Advance(0.2);
    EXPECT_TRUE(loaded()) << p.name << " while shown";
    c().界面[p.screen]->SetActive(false);
    game.Advance(0.2);
    EXPECT_FALSE(loaded()) << p.name << " once hidden";
  }
}

TEST_F(GameScreens, TheEnergyRefillKeepsWallClockTimeWhateverThePresentationSpeed) {
  engine::Time::presentationSpeed = 1000;
  const engine::DateTime start = game.options().now;
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));  // 5 → 4: the refill clock starts now
  game.Advance(1);
  EXPECT_EQ(c().voyage.游戏体力, 4);
  engine::Clock::Set(engine::DateTime::FromSeconds(start.ToSeconds() + 1800));
  game.Advance(2);
  EXPECT_EQ(c().voyage.游戏体力, 4) << "exactly 1800 s is not more than a step";
  engine::Clock::Set(engine::DateTime::FromSeconds(start.ToSeconds() + 1801));
  game.Advance(2);
  EXPECT_EQ(c().voyage.游戏体力, 5);
}

// The story page's reveal, on a page of its own.
class StoryPage : public test_support::CleanStateTest {
 protected:
  StoryPage() {
    engine::BuildScope scope;
    engine::Node* n = rt.scenes().ActiveScene().CreateRoot("Story");
    story = n->AddComponent<故事界面>();
    story->文字显示框 = n->AddChild("Text")->AddComponent<engine::Text>();
    story->文字显示框->node()->rect().sizeDelta = {800, 400};  // a page on one line
    story->翻页 = n->AddChild("Turn");
    story->故事 = {"一二三四五六七八九十", "last"};
    story->结束触发.Add([this] { ++ends; });
  }
  engine::Runtime rt;
  故事界面* story = nullptr;
  int ends = 0;
};

// The same call does three jobs depending on the state: it completes a page still being revealed,
// turns a completed one, and after the last page ends the story.
TEST_F(StoryPage, RevealsACharacterPerStepATapFinishesThePageAndTheLastTurnEndsOnce) {
  story->开始游戏故事();
  struct Case {
    double seconds;  // since the start
    size_t shown;    // characters on show (CJK: three bytes each)
  };
  // One character appears every 0.5 s. The times sit beside the multiples of 0.5, so frame
  // rounding cannot tip a result: 2.55 s gives 5 characters, and 4.9 s still 9.
  const Case cases[] = {{0.45, 0}, {0.55, 1}, {2.55, 5}, {4.9, 9}, {5.1, 10}};
  double now = 0;
  for (const Case& k : cases) {
    // Advance takes a duration while the table holds times since the start, so the time already
    // run is subtracted.
    rt.Advance(k.seconds - now, kFrame);
    now = k.seconds;
    EXPECT_EQ(story->文字显示框->text.size(), 3 * k.shown) << "at " << k.seconds << " s";
  }
  EXPECT_FALSE(story->正在显示);
  EXPECT_TRUE(story->翻页->activeSelf());

  story->立刻显示();  // turns to the last page
  // 0.6 s is one step into the new page, so the reveal starts again from nothing with its own
  // first character.
  rt.Advance(0.6, kFrame);
  EXPECT_EQ(story->文字显示框->text, "l");
  story->立刻显示();  // finishes it at once
  rt.Advance(0.6, kFrame);
  EXPECT_EQ(story->文字显示框->text, "last");
  // The page is complete, so the first of these calls ends the story; the other two must not fire
  // the end again.
  for (int i = 0; i < 3; ++i) story->立刻显示();
  EXPECT_EQ(ends, 1);
}

// A page wider than its box is revealed on the lines the whole page takes: no character hops to
// another line as the page grows (the last line of a paragraph never holds one character alone,
// so a page broken anew at every step would move one down and back).
TEST_F(StoryPage, ARevealedPageKeepsEveryCharacterOnTheLineOfTheWholePage) {
  engine::Text* text = story->文字显示框;
  text->fontSize = 36;
  text->node()->rect().sizeDelta = {4 * 36, 400};  // four characters a line
  story->故事 = {"一二三四五六七八九十"};
  const std::vector<std::string> whole = {"一二三四", "五六七八", "九十"};
  story->开始游戏故事();
  for (int step = 1; step <= 10; ++step) {
    rt.Advance(0.5, kFrame);
    SCOPED_TRACE(text->text);
    const auto lines = engine::TextMetrics::Current().Layout(text->text, text->style(), 4 * 36);
    ASSERT_LE(lines.size(), whole.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string line = text->text.substr(lines[i].begin, lines[i].end - lines[i].begin);
      EXPECT_EQ(whole[i].compare(0, line.size(), line), 0) << "line " << i << " is " << line;
    }
  }
}

TEST_F(StoryPage, TwoQuickTapsDuringARevealFinishThePageThenTurnItAndOnlyTheNewPageIsWritten) {
  story->故事 = {"一二三四五六七八九十", "abcdefghij", "end"};
  story->开始游戏故事();
  rt.Advance(1.2, kFrame);  // two characters of the first page
  story->立刻显示();
  EXPECT_EQ(story->文字显示框->text, "一二三四五六七八九十") << "the tap shows the page whole at once";
  EXPECT_TRUE(story->翻页->activeSelf());
  rt.Advance(0.1, kFrame);
  story->立刻显示();  // 0.1 s later: turns the page
  EXPECT_EQ(story->当前页数, 1);
  // Only the second page's reveal writes: each step adds one of its letters, nothing of the first.
  for (int step = 1; step <= 4; ++step) {
    rt.Advance(0.5, kFrame);
    EXPECT_EQ(story->文字显示框->text, std::string("abcdefghij").substr(0, static_cast<size_t>(step))) << step;
  }
}

}  // namespace
