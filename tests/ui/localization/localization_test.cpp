/*
 * Checks lookups in the translation table and the switching of labels between languages.
 * TranToDict turns the AllLanItems list into the lookup table, so it has to run after the list is
 * filled. FindByID takes the current language from the global GameState, while SwitchLanguage is
 * handed both language and table.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "ui/localization/LanguageSwitchItem.h"
#include "ui/localization/MultiLanguageData.h"

namespace {

class LocalizationTest : public test_support::CleanStateTest {
 protected:
  LocalizationTest() {
    // The gaps are deliberate: "start" and "begin" share their Chinese text, "quit" has no Chinese
    // and "cn-only" has no English.
    data.AllLanItems = {
        {"start", {{LanguageType::SC, "开始"}, {LanguageType::EN, "Start"}}},
        {"begin", {{LanguageType::SC, "开始"}, {LanguageType::JP, "スタート"}}},
        {"quit", {{LanguageType::EN, "Quit"}}},
        {"cn-only", {{LanguageType::SC, "仅中文"}}},
    };
    data.TranToDict();
  }

  MultiLanguageData data;
};

TEST_F(LocalizationTest, FindByIdFallsBackToEnglishThenToTheIdItself) {
  struct Case {
    LanguageType current;
    const char* id;
    const char* shown;
  };
  // "start" has no Japanese, so English is shown; "cn-only" has no English to fall back on, so its
  // id is shown.
  const Case cases[] = {
      {LanguageType::SC, "start", "开始"},     {LanguageType::JP, "start", "Start"},
      {LanguageType::EN, "start", "Start"},    {LanguageType::JP, "begin", "スタート"},
      {LanguageType::SC, "quit", "Quit"},      {LanguageType::EN, "cn-only", "cn-only"},
      {LanguageType::SC, "missing", "missing"},
  };
  for (const Case& c : cases) {
    GameState::LanguageType = c.current;
    EXPECT_EQ(data.FindByID(c.id), c.shown) << c.id << " in " << static_cast<int>(c.current);
  }
}

TEST_F(LocalizationTest, FindIdByChineseTakesTheFirstKeyInSourceOrder) {
  // "begin" has the same Chinese text, but "start" comes first in the list and wins.
  EXPECT_EQ(data.FindIdByChineseStr("开始"), "start");
  EXPECT_EQ(data.FindIdByChineseStr("仅中文"), "cn-only");
  // A failed search returns this text and does not throw, so callers have to compare against it.
  EXPECT_EQ(data.FindIdByChineseStr("Quit"), "Not Found") << "an entry without Chinese never matches";
}

TEST_F(LocalizationTest, TryGetMultiByKey) {
  const LanguageTexts* texts = nullptr;
  ASSERT_TRUE(data.TryGetMultiByKey("begin", texts));
  EXPECT_EQ(texts->at(LanguageType::JP), "スタート");
  EXPECT_FALSE(data.TryGetMultiByKey("nope", texts));
  // A failed lookup resets the pointer, which still held the entry found before.
  EXPECT_EQ(texts, nullptr);
}

TEST(MultiLanguageDataTest, DuplicateKeysOrLanguagesAreRejected) {
  MultiLanguageData twiceKey;
  twiceKey.AllLanItems = {{"a", {{LanguageType::SC, "一"}}}, {"a", {{LanguageType::EN, "one"}}}};
  EXPECT_THROW(twiceKey.TranToDict(), std::invalid_argument);
  const LanguageTexts* texts = nullptr;
  EXPECT_FALSE(twiceKey.TryGetMultiByKey("a", texts)) << "a rejected source leaves no half table";
  MultiLanguageData twiceLanguage;
  // The key is unique here; the repeated language within one entry is enough for a rejection.
  twiceLanguage.AllLanItems = {{"a", {{LanguageType::SC, "一"}, {LanguageType::SC, "壹"}}}};
  EXPECT_THROW(twiceLanguage.TranToDict(), std::invalid_argument);
}

TEST_F(LocalizationTest, LabelsLearnTheirTextsFromTheTableOrKeepTheirOwn) {
  engine::Text known, unknown, own;
  known.text = "?";
  unknown.text = "keep me";
  own.text = "mine";
  UICellMultiLanguage cell;
  // The items hold pointers to the labels, so the labels have to outlive their use by the cell.
  cell.MultiItems = {{"start", &known}, {"absent", &unknown}, {"own", &own}};
  cell.MultiItems[2].SetStrAndChange({{LanguageType::EN, "Own"}});
  EXPECT_EQ(own.text, "mine") << "storing translations changes nothing yet";
  // "start" gets its text from the table, "own" from the translations stored above, and "absent"
  // has neither and keeps its text.
  cell.SwitchLanguage(LanguageType::EN, data);
  EXPECT_EQ(known.text, "Start");
  EXPECT_EQ(unknown.text, "keep me");
  EXPECT_EQ(own.text, "Own");
  // False means that there was no text for the language; the label then keeps what it shows.
  EXPECT_FALSE(cell.MultiItems[1].TrySwitch(LanguageType::EN, false));
  EXPECT_FALSE(cell.MultiItems[0].TrySwitch(LanguageType::JP, false)) << "no Japanese text for start";
  EXPECT_EQ(known.text, "Start");
}

}  // namespace
