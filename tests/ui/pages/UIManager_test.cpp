/*
 * Checks the registry that finds pages by type, passes language changes on to them and shows or
 * hides them. Pages register themselves on the tick after they are built, receive the current
 * language at that moment, and journal each one they are given. The current language is global
 * state, so the fixture sets it before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"
#include "support/UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// Journals every language it is given; optionally fails at it.
template <class Self>
struct LanguagePage : JournalPage<Self> {
  bool failLanguage = false;
  // The note is written before the throw, so a failing page still records that it was called. The
  // language appears as its enum number: SC gives "language 1" and EN "language 3".
  void ChangeLanguage(LanguageType languageType, bool isResize) override {
    this->Note("language " + std::to_string(static_cast<int>(languageType)) + (isResize ? " resize" : ""));
    if (failLanguage) throw std::runtime_error("no texts");
  }
};
struct First : LanguagePage<First> {};
struct Second : LanguagePage<Second> {};

class UIManagerTest : public test_support::CleanStateTest {
 protected:
  UIManagerTest() {
    DebugLog::SetEcho(false);
    GameState::LanguageType = LanguageType::SC;
  }
  template <class Page>
  Page* Build(const std::string& name) {
    BuildScope scope;
    return MakePage<Page>(name, &journal);
  }

  Runtime rt;
  Journal journal;
  LogCapture log;
};

TEST_F(UIManagerTest, RegisteringGivesThePageTheCurrentLanguage) {
  Build<First>("first");
  rt.Tick(1.0 / 60);
  EXPECT_EQ((Journal{"first language 1"}), journal);
}

// There is one entry per type, and the latest registration wins even though the first page still
// exists.
TEST_F(UIManagerTest, ALaterPageOfTheSameTypeReplacesTheFirst) {
  First* a = Build<First>("a");
  rt.Tick(1.0 / 60);
  First* b = Build<First>("b");
  rt.Tick(1.0 / 60);
  First* found = nullptr;
  ASSERT_TRUE(UIManager::I()->TryGetUI(found));
  EXPECT_EQ(found, b);
  EXPECT_NE(found, a);
}

TEST_F(UIManagerTest, AFailingLanguageSwitchStillRegisters) {
  {
    // The failure flag must be set before the tick, since registering is what hands over the
    // language. The error must neither leave the tick nor undo the registration.
    BuildScope scope;
    MakePage<First>("first", &journal)->failLanguage = true;
  }
  EXPECT_NO_THROW(rt.Tick(1.0 / 60));
  First* found = nullptr;
  EXPECT_TRUE(UIManager::I()->TryGetUI(found));
}

TEST_F(UIManagerTest, ChangeLanguageSetsItThenTellsEveryPageInRegistrationOrder) {
  // Second is registered before First, so the expected order can come only from registration. Two
  // broadcasts to two pages give four entries, all without the "resize" suffix.
  Build<Second>("second");
  rt.Tick(1.0 / 60);
  Build<First>("first");
  rt.Tick(1.0 / 60);
  journal.clear();
  UIManager::I()->ChangeLanguage(LanguageType::EN);
  EXPECT_EQ(GameState::LanguageType, LanguageType::EN);
  UIManager::I()->BeforeUIChange();
  EXPECT_EQ((Journal{"second language 3", "first language 3", "second language 3", "first language 3"}), journal);
}

TEST_F(UIManagerTest, UnknownOrDestroyedPagesAreNone) {
  // Starts as a non-null pointer that is never dereferenced, so finding null afterwards proves
  // that a failed lookup overwrites its argument.
  First* found = reinterpret_cast<First*>(this);
  EXPECT_FALSE(UIManager::I()->TryGetUI(found));
  EXPECT_EQ(found, nullptr);
  First* page = Build<First>("first");
  rt.Tick(1.0 / 60);
  Node::Destroy(page->node());
  rt.Tick(1.0 / 60);
  EXPECT_FALSE(UIManager::I()->TryGetUI(found));
}

TEST_F(UIManagerTest, ShowAndHideByTypeActOnTheRegisteredPage) {
  First* page = Build<First>("first");
  rt.Tick(1.0 / 60);
  // Drops the language entry made on registration. No tick follows Show or Hide, so both must
  // change the page's state within the call itself.
  journal.clear();
  (void)UIManager::I()->Show<First>();
  EXPECT_TRUE(page->IsShowing());
  (void)UIManager::I()->Hide<First>();
  EXPECT_FALSE(page->IsShowing());
  EXPECT_EQ((Journal{"first show", "first close"}), journal);
}

// The task completes without a fault, so a caller awaiting a missing page carries on; the log is
// where the mistake shows.
TEST_F(UIManagerTest, ShowingATypeWithNoPageLogsAnErrorAndCompletes) {
  Task<> show = UIManager::I()->Show<Second>();
  EXPECT_TRUE(show.IsDone());
  EXPECT_FALSE(show.IsFaulted());
  EXPECT_TRUE(log.Contains("cannot show page Second: no such page is registered"));
}

}  // namespace
