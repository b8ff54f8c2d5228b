// The records pages over a small history: what each shows, the history's "再航此线", the code
// entry by keypad, keyboard and paste with its tips; offscreen renders of the three pages go to the
// screenshots folder.
#include "game/records/RecordsPages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/node.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "progression/data/DataPool.h"
#include "support/RuntimeTest.h"

namespace {

using progression::VoyageEnd;

// Twelve recorded voyages and the pages built over them, drawn by an offscreen backend. Sailing a
// code starts no voyage here: the callback appends the code to sailed, where the tests look for
// it.
class RecordsPagesTest : public test_support::CleanStateTest {
 protected:
  RecordsPagesTest() {
    engine::DebugLog::SetEcho(false);
    shot.Attach(rt);
    data.Start_Character_Traits(Table("Character_Trait"));
    data.Start_Events_Data(Table("Event_Data"));
    // Must follow the trait table, which it reads. The tests index known up to 9, so the table has
    // to yield at least ten traits.
    known = rules::CodeTraits(data);
    // The last record, i = 11, has 51 days, score 11 and seed 111; wins fall on i = 0, 3, 6 and 9.
    for (int i = 0; i < 12; ++i) {
      progression::VoyageRecord r;
      // One day apart in seconds, so a higher i is a newer voyage.
      r.endedAt = 1'800'000'000 + i * 86400;
      r.end = i % 3 == 0 ? VoyageEnd::Won : VoyageEnd::Physique;
      r.days = 40 + i;
      r.score = i;
      r.traits = {known[0], known[5], known[9]};
      // Written after the traits, since the code contains them. The cast is needed because braces
      // refuse a narrowing from int.
      r.code = *rules::WriteVoyageCode({static_cast<std::uint32_t>(100 + i), r.traits});
      r.cardsDrawn = 90;
      history.RecordVoyage(r, "", 1);
    }
    engine::BuildScope scope;
    engine::Node* root = rt.scenes().ActiveScene().CreateRoot("Pages");
    root->rect().Stretch();
    pages = records::BuildRecordsPages(root, history, voyage, data, [this](const rules::VoyageCode& c) { sailed.push_back(c); });
  }
  // Members are destroyed in reverse order, so rt outlives the history, voyage and data the pages
  // were built over. Unloading here removes the scenes while those still exist.
  ~RecordsPagesTest() override { rt.scenes().UnloadAll(); }

  // Returns the whole file as text; one that cannot be opened gives an empty string.
  static std::string Table(const std::string& name) {
    std::ifstream in(std::string(DATA_DIR) + "/" + name + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void Frame() { rt.Tick(1.0 / 60); }
  // Taps the centre of the node, then runs a frame so the result can be checked. A failed
  // assertion leaves only this helper, and the test that called it goes on.
  void Tap(engine::Node* node) {
    ASSERT_TRUE(node && node->activeInHierarchy());
    engine::EventSystem::Tap(node->rect().WorldRect().center());
    Frame();
  }
  void Save(const std::string& name) {
    shot.Render();
    shot.SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png");
  }

  engine::Runtime rt;
  engine::OffscreenBackend shot{540, 960};
  DataPool data;
  std::vector<int> known;
  MemorySaveStore store;
  PlainTextCipher cipher;
  NullWarningLog warnings;
  FixedClock clock{1'800'000'000};
  // Takes the store, cipher, log and clock, so they have to be declared above it to be constructed
  // first.
  progression::VoyageRecords history{store, cipher, warnings, clock};
  rules::VoyageState voyage;
  records::Pages pages;
  std::vector<rules::VoyageCode> sailed;
};

TEST_F(RecordsPagesTest, TheHistoryListsTheNewestFirstAndSailsARowAgain) {
  pages.history->node()->SetActive(true);
  Frame();
  engine::Node* rows = pages.history->rows;
  ASSERT_EQ(rows->childCount(), 12u);
  // Row 0 is the record with i = 11, hence 40 + 11 = 51 days and score 11.
  const auto* newest = rows->GetChild(0)->Find("Panel/Numbers")->GetComponent<engine::Text>();
  EXPECT_EQ(newest->text, "51天 · 积分 11");
  EXPECT_FALSE(pages.history->empty->node()->activeSelf());
  Save("records_history");

  Tap(rows->GetChild(0)->Find("Panel/Again"));
  ASSERT_EQ(sailed.size(), 1u);
  // 100 + 11, read back from the row's code.
  EXPECT_EQ(sailed[0].seed, 111u);
  EXPECT_EQ(sailed[0].traits, (std::array<int, 3>{known[0], known[5], known[9]}));
}

TEST_F(RecordsPagesTest, TheStatisticsCountEveryVoyage) {
  pages.stats->node()->SetActive(true);
  Frame();
  EXPECT_NE(pages.stats->figures->text.find("航行次数：12"), std::string::npos) << pages.stats->figures->text;
  // Four wins out of twelve, 4 / 12 = 33.3%.
  EXPECT_NE(pages.stats->figures->text.find("胜利：4（胜率 33.3%）"), std::string::npos);
  // Every record carries the same three traits, so each was sailed twelve times.
  EXPECT_NE(pages.stats->favourites->text.find("×12"), std::string::npos);
  EXPECT_EQ(pages.stats->chart->childCount(), 12u);
  Save("records_statistics");
}

TEST_F(RecordsPagesTest, ACodeIsTypedErasedPastedAndSailedOrGetsItsTip) {
  records::CodeEntryScreen* entry = pages.codes;
  entry->node()->SetActive(true);
  Frame();
  const rules::VoyageCode wanted{4242, {known[1], known[2], known[3]}};
  const std::string code = *rules::WriteVoyageCode(wanted);

  // Keypad for the first letters, the keyboard (lower case, and a look-alike it leaves out) for the rest.
  Tap(entry->node()->Find("Bg/Key" + code.substr(0, 1)));
  Tap(entry->node()->Find("Bg/Key" + code.substr(1, 1)));
  std::string rest = code.substr(2);
  // The cast to unsigned char is required, as tolower is undefined for negative values other than
  // EOF.
  for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The leading O must be dropped and the rest raised to upper case, or typed() would not equal
  // the code.
  engine::Keyboard::Type("O" + rest);
  EXPECT_EQ(entry->typed(), code);
  engine::Keyboard::Type("Z");  // full: nothing more is taken
  EXPECT_EQ(entry->typed(), code);

  // One character short, so Sail reports the length.
  engine::Keyboard::Press(engine::Key::Backspace);
  Tap(entry->node()->Find("Bg/Sail"));
  EXPECT_EQ(entry->problem->text, rules::CodeProblemTip(rules::CodeProblem::Length));
  EXPECT_TRUE(sailed.empty());
  Save("records_code_entry_tip");

  // A 2 is replaced by a 3 and anything else by a 2, so the character always differs from the real
  // one. The length is right again, which lets the check itself fail.
  engine::Keyboard::Type(code.substr(9, 1) == "2" ? "3" : "2");  // one character wrong
  Tap(entry->node()->Find("Bg/Sail"));
  EXPECT_EQ(entry->problem->text, rules::CodeProblemTip(rules::CodeProblem::Check));
  EXPECT_TRUE(sailed.empty());

  // The space, dash and line break must be stripped, and the paste must replace the wrong code
  // still in the entry.
  engine::Clipboard::SetText(" " + code.substr(0, 5) + "-" + code.substr(5) + "\n");
  Tap(entry->node()->Find("Bg/Paste"));
  EXPECT_EQ(entry->typed(), code);
  Tap(entry->node()->Find("Bg/Sail"));
  ASSERT_EQ(sailed.size(), 1u);
  EXPECT_EQ(sailed[0], wanted);

  // Hidden, the page takes no more keys.
  entry->node()->SetActive(false);
  engine::Keyboard::Type("A");
  EXPECT_EQ(entry->typed(), code);
}

TEST_F(RecordsPagesTest, TheLogShowsTheVoyageByDayWithItsCode) {
  voyage.voyageCode = *rules::WriteVoyageCode({99, {known[0], known[4], known[8]}});
  // Tokens separated by spaces, with each d opening a new day. As the lines below show, a0:-9=91
  // is 健康 changed by -9 to 91, c6x2 is 里程卡 drawn twice, u1 uses a 健康卡, x0 and h0 catch and cure
  // the illness, b2 opens a chest and l0 is the loss through 体力.
  voyage.voyageLog =
      "s e1001 r1001.2 c1 c6x2 a4:36=36 d2 a0:-9=91 a1:-9=91 a2:-9=91 x0 u1 a0:6=97 d3 h0 b2 d4 a1:-9=0 l0";
  const auto lines = records::VoyageLogScreen::Timeline(voyage.voyageLog, data);
  ASSERT_EQ(lines.size(), 4u);
  // The option's wording is taken from the table, so the expectation follows the data.
  const Events_Data& first = *data.EDPool.find(1001);
  EXPECT_EQ(lines[0].first, 1);
  EXPECT_EQ(lines[0].second.find("扬帆起航；事件："), 0u) << lines[0].second;
  EXPECT_NE(lines[0].second.find("→ 「" + first.select_2 + "」"), std::string::npos) << lines[0].second;
  EXPECT_NE(lines[0].second.find("抽到里程卡 ×2；里程 +36（36）"), std::string::npos) << lines[0].second;
  EXPECT_EQ(lines[1].second, "健康 -9（91）；体力 -9（91）；物资 -9（91）；染上疾病；使用健康卡；健康 +6（97）");
  EXPECT_EQ(lines[2].second, "治好疾病；打开宝箱：健康卡、体力卡、物资卡各 +2");
  EXPECT_EQ(lines[3].second, "体力 -9（0）；体力耗尽，航行失败");

  pages.log->node()->SetActive(true);
  Frame();
  EXPECT_EQ(pages.log->days->childCount(), 4u);
  EXPECT_EQ(pages.log->code->text, "航线码 " + voyage.voyageCode);
  // Three chart nodes for each of the four days.
  EXPECT_EQ(pages.log->chart->childCount(), 4u * 3);
  Save("records_voyage_log");
  Tap(pages.log->node()->Find("Bg/Top/Copy"));
  // The bare code is copied, without the label shown in front of it.
  EXPECT_EQ(engine::Clipboard::Text(), voyage.voyageCode);
}

// An answer that gives cards says which, since no event of the log carries them; an answer whose
// effect has its own line (an attribute, a crisis) adds nothing to the answer.
TEST_F(RecordsPagesTest, AnAnswerNamesTheCardsItGave) {
  struct Case {
    // Written to the second option's type, val2_x and val2_y. With type 2, x picks the card and y
    // the count; 6 is 补给卡 here although c6 in a log is 里程卡.
    int type, x, y;
    const char* after;  // what follows the answer's quoted option
  };
  for (const Case& c : {Case{2, 1, 2, "，获得健康卡 +2"}, Case{2, 6, 1, "，获得补给卡 +1"}, Case{1, 1, 10, ""},
                        Case{3, 1, 0, ""}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.x));
    // Changes the row in this fixture's own table, and each pass overwrites all three values.
    Events_Data& event = *data.EDPool.find(1001);
    event.select_2_type = c.type;
    event.val2_x = c.x;
    event.val2_y = c.y;
    const auto lines = records::VoyageLogScreen::Timeline("s e1001 r1001.2", data);
    ASSERT_EQ(lines.size(), 1u);
    const std::string answer = " → 「" + event.select_2 + "」";
    const std::size_t at = lines[0].second.find(answer);
    ASSERT_NE(at, std::string::npos) << lines[0].second;
    // Compares everything after the quoted option, so an empty expectation means the line ends
    // there.
    EXPECT_EQ(lines[0].second.substr(at + answer.size()), c.after);
  }
}

// Each crisis caught and lifted reads as the guide words it.
TEST_F(RecordsPagesTest, TheLogNamesEachCrisisWithItsOwnWords) {
  struct Case {
    const char* log;
    const char* caught;
    const char* cured;
  };
  for (const Case& c : {Case{"s d2 x0 d3 h0", "染上疾病", "治好疾病"}, Case{"s d2 x1 d3 h1", "遇到风暴", "度过风暴"},
                        Case{"s d2 x2 d3 h2", "陷入饥荒", "解除饥荒"}}) {
    SCOPED_TRACE(c.log);
    const auto lines = records::VoyageLogScreen::Timeline(c.log, data);
    // The bare s gives day 1 its own entry, so the crisis is caught in entry 1 and lifted in entry
    // 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].second, c.caught);
    EXPECT_EQ(lines[2].second, c.cured);
  }
}

}  // namespace
