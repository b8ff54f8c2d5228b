// Whole voyages through the real game scene: from the home screen through the talent selection and
// the days to the end screen, the skill points in the skill tree and in the progression save, a
// skill bought and an achievement claimed, a voyage continued after the game was closed mid-way,
// and one continued after it was lost in its last saved frame. The saves are read back through
// the cipher and JSON, member by member.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include "GameHarness.h"
#include "support/CleanStateTest.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/rules/Guide.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "game/结束界面.h"
#include "progression/data/DataPool.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就按钮.h"
#include "progression/screens/成就界面.h"
#include "storage/AesCipher.h"
#include "support/CleanStateTest.h"
#include "game/PlayOptions.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

// Ends every day at once and always takes option one: a voyage that starves.
class IdlePolicy final : public rules::VoyagePolicy {
 public:
  std::array<int, 3> ChooseTraits(const rules::VoyageState&, const DataPool&) override { return {0, 1, 2}; }
  bool ChooseOption(const rules::VoyageState&, const Events_Data&) override { return true; }
  Action NextAction(const rules::VoyageState&, const DataPool&) override { return {}; }
};

// Plays carefully until the day reaches `stopDay`, then stops before acting.
class CarefulUntil final : public rules::VoyagePolicy {
 public:
  explicit CarefulUntil(int stopDay) : _stopDay(stopDay) {}
  std::array<int, 3> ChooseTraits(const rules::VoyageState& s, const DataPool& d) override {
    return _careful.ChooseTraits(s, d);
  }
  bool ChooseOption(const rules::VoyageState& s, const Events_Data& e) override { return _careful.ChooseOption(s, e); }
  Action NextAction(const rules::VoyageState& s, const DataPool& d) override {
    if (s.游戏天数 >= _stopDay) throw Stop{};
    return _careful.NextAction(s, d);
  }
  struct Stop {};

 private:
  int _stopDay;
  rules::CarefulPolicy _careful;
};

nlohmann::json ReadSave(const std::string& key) {
  return nlohmann::json::parse(AesCipher::Saves().AESDecrypt(engine::Prefs::GetString(key)));
}

std::string TextOf(GameHarness& game, const std::string& path) {
  return game.Find(path)->GetComponent<engine::Text>()->text;
}

class VoyageEndToEnd : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("voyage-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));  // runs of other builds at the same time have their own
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  HarnessOptions Options(std::uint64_t seed) { return {.dataDir = dir.string(), .seed = seed}; }

  // Plays carefully to the morning of `day` and stops there, on the voyage screen.
  void SailToDay(GameHarness& game, int day) {
    CarefulUntil policy(day);
    try {
      game.PlayVoyage(policy);
    } catch (const CarefulUntil::Stop&) {
    }
    game.Settle();
    ASSERT_EQ(game.ScreenShown(), 2);
  }

  // The end screen's four lines and the points as the rules counted them.
  void ExpectEndScreenAndPoints(GameHarness& game, bool won, int pointsBefore) {
    GameController& c = game.controller();
    ASSERT_EQ(game.ScreenShown(), 3);
    EXPECT_EQ(game.Shown("Screens/End/Bg/Victory"), won);
    EXPECT_EQ(game.Shown("Screens/End/Bg/Defeat"), !won);
    const std::string days = std::to_string(c.voyage.游戏天数);
    EXPECT_EQ(TextOf(game, "Screens/End/Bg/Summary/Line0"), won ? "历经" + days + "天完成了旅程" : "历经" + days + "天");
    EXPECT_EQ(TextOf(game, "Screens/End/Bg/Summary/Line1"), "抽卡次数：" + std::to_string(c.voyage.抽卡次数) + "次");
    EXPECT_EQ(TextOf(game, "Screens/End/Bg/Summary/Line2").rfind("游戏积分：", 0), 0u);
    EXPECT_EQ(TextOf(game, "Screens/End/Bg/Summary/Line3"), "获得技能点：" + std::to_string(c.voyage.游戏结束获得积分));
    // The points reached the skill tree and its save, and the voyage save says it is over.
    EXPECT_EQ(加点界面::instance->model.总点数, pointsBefore + c.voyage.游戏结束获得积分);
    EXPECT_EQ(ReadSave("Save")["All_Points"].get<int>(), pointsBefore + c.voyage.游戏结束获得积分);
    EXPECT_FALSE(ReadSave("Playing")["Playing"].get<bool>());
  }

  std::filesystem::path dir;
};

TEST_F(VoyageEndToEnd, ACarefulVoyageIsWonAndPaysItsPointsIntoTheSkillTree) {
  // A voyage seed whose careful voyage reaches port within 100 days with the shipped tables.
  HarnessOptions options = Options(2);
  options.play.seed = 26;
  GameHarness game(options);
  rules::CarefulPolicy policy;
  const int before = 加点界面::instance->model.总点数;
  ASSERT_TRUE(game.PlayVoyage(policy)) << game.stuck;
  game.Settle();
  EXPECT_GE(game.controller().voyage.里程, 10000);
  ExpectEndScreenAndPoints(game, true, before);

  // The story of the victory, page by page.
  for (int taps = 0; game.Shown("Screens/End/SuccessStory") && taps < 100; ++taps) {
    ASSERT_TRUE(game.Click("Screens/End/SuccessStory"));
    game.Advance(0.05);
  }
  EXPECT_FALSE(game.Shown("Screens/End/SuccessStory"));

  // The triple-points placement pays the voyage's points twice more, once.
  const int points = game.controller().voyage.游戏结束获得积分;
  const int total = 加点界面::instance->model.总点数;
  for (int i = 0; i < 2 && game.Shown("Screens/End/Bg/Triple"); ++i) {
    ASSERT_TRUE(game.Click("Screens/End/Bg/Triple"));
    ASSERT_TRUE(game.Click("Screens/End/TripleAd/Card/Confirm"));
  }
  EXPECT_EQ(加点界面::instance->model.总点数, total + 2 * points);
  EXPECT_FALSE(game.Shown("Screens/End/Bg/Triple"));
}

TEST_F(VoyageEndToEnd, TheFirstVoyageHintsComeOnceEachGoByTapOrKeyAndTheSettingBringsThemBack) {
  std::multiset<std::string> seen;
  GameHarness* game = nullptr;
  int answers = 0;
  HarnessOptions options = Options(2);
  options.play.seed = 26;
  // Each hint is read, then answered by turns with a tap, Enter, Space and Esc.
  options.answerHint = [&] {
    seen.insert(TextOf(*game, std::string(GameHarness::kFirstHint) + "/Card/Text"));
    const int way = answers++ % 4;
    if (way == 0) {
      game->Click(GameHarness::kFirstHint);
    } else {
      engine::Keyboard::Press(way == 1 ? engine::Key::Enter : way == 2 ? engine::Key::Space : engine::Key::Escape);
      game->Advance(0.05);
    }
    EXPECT_FALSE(game->Shown(GameHarness::kFirstHint)) << "answer " << answers << " closes the hint";
  };
  std::multiset<std::string> every;
  {
    GameHarness first(options);
    game = &first;
    for (int h = 0; h < rules::kFirstHintCount; ++h)
      every.insert(rules::首航提示文字(static_cast<rules::首航提示>(h), DataPool::Instance()));
    rules::CarefulPolicy policy;
    ASSERT_TRUE(first.PlayVoyage(policy)) << first.stuck;
    EXPECT_EQ(seen, every) << "each hint once in the first voyage";
    EXPECT_EQ(engine::Prefs::GetInt("FirstHints"), (1 << rules::kFirstHintCount) - 1);
    ASSERT_TRUE(first.StartVoyage(policy)) << first.stuck;
    SailToDay(first, 7);
  }
  EXPECT_EQ(seen, every) << "nor in the second";
  {
    // Stored: a new launch shows none either, until the setting brings them back.
    GameHarness again(options);
    game = &again;
    ASSERT_TRUE(again.Click("Screens/Home/Bg/Settings"));
    again.Advance(1);
    ASSERT_TRUE(again.Click("Overlays/SettingsPanel/Box/HintsAgain"));
    EXPECT_EQ(engine::Prefs::GetInt("FirstHints"), 0);
    ASSERT_TRUE(again.Click("Overlays/SettingsPanel/Box/Header/Close"));
    again.Advance(1);
    seen.clear();
    SailToDay(again, 2);
    EXPECT_EQ(seen.count(rules::首航提示文字(rules::首航提示::事件, DataPool::Instance())), 1u);
    EXPECT_EQ(seen.count(rules::首航提示文字(rules::首航提示::抽卡, DataPool::Instance())), 1u);
  }
}

TEST_F(VoyageEndToEnd, AnIdleVoyageIsLostThenASkillIsBoughtAndAnAchievementClaimed) {
  GameHarness game(Options(3));
  IdlePolicy idle;
  const int before = 加点界面::instance->model.总点数;
  ASSERT_TRUE(game.PlayVoyage(idle)) << game.stuck;
  game.Settle();
  ExpectEndScreenAndPoints(game, false, before);

  // Back in port, buy the first skill with the points of the voyage (and of a rewarded top-up).
  ASSERT_TRUE(game.Click("Screens/End/Bg/Port"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 0; }));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/SkillTree"));
  game.Advance(0.5);
  for (int i = 0; i < 3 && 加点界面::instance->model.剩余点数 < 20; ++i) {
    ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/AddPoint")) << game.lastCovered;
    game.Advance(0.8);  // the prompt slides in
    ASSERT_TRUE(game.Click("Progression/SkillTree/PointsPrompt/Box/Watch"));
    game.Advance(0.8);
  }
  const int level = 加点界面::instance->model.所有按钮[0].当前等级;
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Tree/Node0"));
  game.Advance(0.8);
  ASSERT_TRUE(game.Click("Progression/SkillTree/PurchaseDialog/Box/Confirm"));
  game.Advance(0.8);  // the dialog slides out
  EXPECT_EQ(加点界面::instance->model.所有按钮[0].当前等级, level + 1);
  EXPECT_EQ(ReadSave("Save")["Level"].get<std::string>().substr(0, 1), std::to_string(level + 1));
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Header/Back"));

  // "初次出航" (one voyage started) can be claimed now.
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Achievements"));
  game.Advance(0.5);
  成就按钮* claimable = nullptr;
  for (成就按钮* row : 成就界面::instance->行)
    if (row->成就().可领取()) claimable = row;
  ASSERT_NE(claimable, nullptr);
  const int points = 加点界面::instance->model.剩余点数;
  const int reward = claimable->成就().奖励数;
  ASSERT_TRUE(game.Click(claimable->领取按钮->node()));
  EXPECT_TRUE(claimable->成就().已领取);
  EXPECT_EQ(加点界面::instance->model.剩余点数, points + reward);
  EXPECT_NE(ReadSave("Save")["GetPoint"].get<std::string>().find(std::to_string(claimable->成就().成就id)),
            std::string::npos);
}

TEST_F(VoyageEndToEnd, AVoyageClosedMidWayContinuesWithEveryFieldRestored) {
  rules::VoyageState saved;
  nlohmann::json text;
  {
    GameHarness game(Options(5));
    ASSERT_NO_FATAL_FAILURE(SailToDay(game, 8));
    ASSERT_EQ(game.controller().voyage.游戏天数, 8);
    saved = game.controller().voyage;
    text = ReadSave("Playing");
  }
  GameHarness game(Options(5));
  ASSERT_TRUE(game.Shown("Screens/Home/Bg/Buttons/Continue"));
  ASSERT_FALSE(game.Shown("Screens/Home/Bg/Buttons/Start"));
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Continue"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
  game.Settle();
  const rules::VoyageState& c = game.controller().voyage;

  // The save says what the voyage was, and the continued voyage is that voyage.
  struct Member {
    const char* name;
    std::function<double(const rules::VoyageState&)> field;
  };
  const Member members[] = {
      {"GameDays", [](auto& s) { return s.游戏天数; }},
      {"Health", [](auto& s) { return s.健康; }},
      {"Day_Health", [](auto& s) { return s.每日健康减少; }},
      {"HealthCardRecover", [](auto& s) { return s.健康卡恢复点数; }},
      {"Physique", [](auto& s) { return s.体力; }},
      {"Day_Physique", [](auto& s) { return s.每日体力减少; }},
      {"PhysiqueCardRecover", [](auto& s) { return s.体力卡恢复点数; }},
      {"Supplies", [](auto& s) { return s.物资; }},
      {"Day_Supplies", [](auto& s) { return s.每日物资减少; }},
      {"SuppliesCardRecover", [](auto& s) { return s.物资卡恢复点数; }},
      {"Purpose_Max_Explore", [](auto& s) { return s.最大里程; }},
      {"Explore", [](auto& s) { return s.里程; }},
      {"Action", [](auto& s) { return s.行动点数; }},
      {"Day_Action", [](auto& s) { return s.每日行动恢复; }},
      {"Explore_01", [](auto& s) { return s.里程卡01概率; }},
      {"Explore_02", [](auto& s) { return s.里程卡02概率; }},
      {"Explore_03", [](auto& s) { return s.里程卡03概率; }},
      {"Explore_04", [](auto& s) { return s.里程卡04概率; }},
      {"Explore_05", [](auto& s) { return s.里程卡05概率; }},
      {"Card_Probability_Supplies", [](auto& s) { return s.物资卡概率; }},
      {"Card_Probability_Health", [](auto& s) { return s.健康卡概率; }},
      {"Card_Probability_Physique", [](auto& s) { return s.体力卡概率; }},
      {"Card_Probability_Supplies_Event", [](auto& s) { return s.物资措施卡概率; }},
      {"Card_Probability_Physique_Event", [](auto& s) { return s.体力措施卡概率; }},
      {"Card_Probability_Health_Event", [](auto& s) { return s.健康措施卡概率; }},
      {"Talent1", [](auto& s) { return s.天赋编号[0]; }},
      {"Talent2", [](auto& s) { return s.天赋编号[1]; }},
      {"Talent3", [](auto& s) { return s.天赋编号[2]; }},
      {"Eve_Physique_Percent", [](auto& s) { return s.体力Debuff概率; }},
      {"Eve_Health_Percent", [](auto& s) { return s.健康Debuff概率; }},
      {"Eve_Supplies_Percent", [](auto& s) { return s.物资Debuff概率; }},
      {"Gamble_Cost", [](auto& s) { return s.抽卡消耗; }},
      {"Gamble_Count", [](auto& s) { return s.抽卡次数; }},
      {"Solve_Problem_Count", [](auto& s) { return s.解决事件次数; }},
      {"Card_Supplies_Count", [](auto& s) { return s.拥有物资卡; }},
      {"Card_Health_Count", [](auto& s) { return s.拥有健康卡; }},
      {"Card_Physique_Count", [](auto& s) { return s.拥有体力卡; }},
      {"Card_Supplies_Event_Count", [](auto& s) { return s.拥有物资措施卡; }},
      {"Card_Physique_Event_Count", [](auto& s) { return s.拥有体力措施卡; }},
      {"Card_Health_Event_Count", [](auto& s) { return s.拥有健康措施卡; }},
      {"Awards_box_Refresh_Time", [](auto& s) { return s.宝箱天数; }},
      {"Awards_box_Cancellation_Time", [](auto& s) { return s.宝箱消失天数; }},
  };
  EXPECT_TRUE(text["Playing"].get<bool>());
  for (const Member& m : members) {
    EXPECT_DOUBLE_EQ(m.field(c), text[m.name].get<double>()) << m.name << " after continuing";
    // The reward-box countdown of the day's second half is saved with the next save only.
    if (std::string_view(m.name).starts_with("Awards_box")) continue;
    EXPECT_DOUBLE_EQ(text[m.name].get<double>(), m.field(saved)) << m.name << " in the save";
  }
  const std::pair<const char*, std::function<bool(const rules::VoyageState&)>> flags[] = {
      {"Health_Debuff_on", [](auto& s) { return s.健康Debuff; }},
      {"Physique_Debuff_on", [](auto& s) { return s.体力Debuff; }},
      {"Supplies_Debuff_on", [](auto& s) { return s.物资Debuff; }},
      {"Events_Over", [](auto& s) { return s.事件解决; }},
  };
  for (const auto& [name, flag] : flags) {
    EXPECT_EQ(text[name].get<bool>(), flag(saved)) << name;
    EXPECT_EQ(flag(c), flag(saved)) << name << " after continuing";
  }
  EXPECT_EQ(text["Events_Data_Order"].get<std::string>(), saved.事件顺序记录);
  EXPECT_EQ(c.事件顺序记录, saved.事件顺序记录);
  EXPECT_EQ(c.事件触发顺序, saved.事件触发顺序);
  EXPECT_EQ(c.里程数, saved.里程数);

  // And it plays on to its end.
  rules::CarefulPolicy careful;
  ASSERT_TRUE(game.PlayVoyage(careful)) << game.stuck;
}

// An event's option that takes the last health saves the voyage as under way, and the voyage ends
// at the next screen switch's midpoint. A game killed in between, or one whose disk was full for
// that commit and which was closed, continues a voyage that is already lost: the continue opens
// the end screen with the voyage's points, and a player sails again from there.
TEST_F(VoyageEndToEnd, AVoyageLostInItsLastSavedFrameEndsWhenContinued) {
  {
    GameHarness game(Options(6));
    ASSERT_NO_FATAL_FAILURE(SailToDay(game, 3));
    game.controller().voyage.健康 = 0;
    game.controller().储存游戏进度();
  }
  GameHarness game(Options(6));
  const int before = 加点界面::instance->model.总点数;
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Continue"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 3; }));
  game.Settle();
  ExpectEndScreenAndPoints(game, false, before);

  rules::CarefulPolicy careful;
  ASSERT_TRUE(game.PlayVoyage(careful)) << game.stuck;
}

}  // namespace
