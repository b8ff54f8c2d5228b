/*
 * Checks the buttons that open and close pages, alone or in pairs where one page gives way to
 * another. The fixture builds two pages that write their show and close events to a shared
 * journal, while probes add music and sound effects. Tests click a toggle, advance the clock past
 * any fade, and compare the journal to prove the order of events. Several tests clear the journal
 * first so that the setup's own entries do not count.
 */
#include <gtest/gtest.h>

#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "support/CleanStateTest.h"
#include "support/UiTestKit.h"
#include "ui/toggles/ShowToggle.h"
#include "ui/toggles/UIToggle.h"

using namespace engine;
using namespace uitest;

namespace {

struct Home : JournalPage<Home> {};
struct Popup : JournalPage<Popup> {};
struct NeverBuilt : JournalPage<NeverBuilt> {};

constexpr double kFrame = 1.0 / 60.0;

class TogglesTest : public test_support::CleanStateTest {
 protected:
  TogglesTest() {
    DebugLog::SetEcho(false);
    BuildScope scope;
    home = MakePage<Home>("home", &journal);
    // The fade makes hiding home take time, and the clip gives it music to start again; both leave
    // entries that the order checks rely on.
    home->_isFade = true;
    home->_bgmClip = FakeClip();
    popup = MakePage<Popup>("popup", &journal);
  }

  // The button is added before the toggle and inside the same BuildScope, so the toggle can find
  // it when the build ends.
  template <class T>
  T* MakeToggle(bool withButton = true) {
    BuildScope scope;
    Node* n = rt.scenes().ActiveScene().CreateRoot("toggle");
    if (withButton) n->AddComponent<Button>();
    return n->AddComponent<T>();
  }
  // Needs a toggle built with a button; one without must be driven through Trigger.
  static void Click(Component* toggle) { toggle->node()->GetComponent<Button>()->Press(); }

  Runtime rt;
  Journal journal;
  // Holds on to the journal, so it must be declared after it.
  MusicProbe music{journal};
  SfxProbe sfx;
  LogCapture log;
  Home* home = nullptr;
  Popup* popup = nullptr;
};

TEST_F(TogglesTest, ShowPauseHidesThePageUnderneathFirstThenShowsTheNewOne) {
  auto* open = MakeToggle<ShowPauseToggle<Home, Popup>>();
  rt.Tick(kFrame);
  (void)home->OnShow();
  rt.Advance(0.3, kFrame);
  journal.clear();
  Click(open);
  EXPECT_EQ((Journal{"unit1 fade out 2.000000 back"}), journal) << "the home fade runs before anything else";
  // The fade is still running 0.1 s after the click, so the popup must wait; by 0.3 s both steps
  // are done.
  rt.Advance(0.1, kFrame);
  EXPECT_FALSE(popup->IsShowing());
  rt.Advance(0.2, kFrame);
  EXPECT_EQ((Journal{"unit1 fade out 2.000000 back", "home close", "popup show"}), journal);
  EXPECT_EQ((std::vector<UISfxType>{UISfxType::ButtonClick}), sfx.played);
}

TEST_F(TogglesTest, CloseResumeHidesTheUpperPageThenShowsTheOneUnderneathWithItsMusic) {
  auto* open = MakeToggle<ShowPauseToggle<Home, Popup>>();
  auto* close = MakeToggle<CloseResumeToggle<Home, Popup>>();
  rt.Tick(kFrame);
  (void)home->OnShow();
  Click(open);
  rt.Advance(0.5, kFrame);
  journal.clear();
  Click(close);
  rt.Advance(0.5, kFrame);
  EXPECT_EQ((Journal{"popup close", "play unit2 loop 2.000000 2.000000", "home show"}), journal);
  EXPECT_TRUE(home->IsShowing());
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(sfx.played.back(), UISfxType::PageBackEvent);
}

TEST_F(TogglesTest, TriggerWithoutAButtonActsLikeAPress) {
  auto* open = MakeToggle<ShowPauseToggle<Home, Popup>>(/*withButton=*/false);
  rt.Tick(kFrame);
  EXPECT_EQ(open->m_TriggerButton, nullptr);
  open->Trigger();
  rt.Advance(0.5, kFrame);
  EXPECT_TRUE(popup->IsShowing());
}

TEST_F(TogglesTest, PressingTwiceQuicklyRunsBothWithoutHarm) {
  auto* open = MakeToggle<ShowPauseToggle<Home, Popup>>();
  rt.Tick(kFrame);
  Click(open);
  Click(open);
  rt.Advance(0.5, kFrame);
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_EQ(sfx.played.size(), 2u);
}

TEST_F(TogglesTest, SinglePageTogglesShowAndHide) {
  auto* show = MakeToggle<ShowToggle<Popup>>();
  auto* hide = MakeToggle<CloseToggle<Popup>>();
  rt.Tick(kFrame);
  Click(show);
  EXPECT_TRUE(popup->IsShowing());
  Click(hide);
  EXPECT_FALSE(popup->IsShowing());
  // The popup is already hidden, yet the back sound plays again, which gives the third entry
  // below.
  hide->Trigger();
  EXPECT_EQ((std::vector<UISfxType>{UISfxType::ButtonClick, UISfxType::PageBackEvent, UISfxType::PageBackEvent}),
            sfx.played);
}

// A press whose page type has no registered page logs one error and does nothing else.
TEST_F(TogglesTest, APressForAnUnregisteredPageOnlyLogsAnError) {
  auto* pause = MakeToggle<ShowPauseToggle<Home, NeverBuilt>>();
  auto* resume = MakeToggle<CloseResumeToggle<NeverBuilt, Popup>>();
  auto* show = MakeToggle<ShowToggle<NeverBuilt>>();
  auto* hide = MakeToggle<CloseToggle<NeverBuilt>>();
  rt.Tick(kFrame);
  (void)home->OnShow();
  journal.clear();
  // The two paired toggles each lack one page: pause has nothing to show, resume nothing to hide.
  // Home must stay up, so a missing page has to be noticed before the other one is touched.
  // Clearing the log each round ties the error to the toggle just clicked.
  for (Component* toggle : std::vector<Component*>{pause, resume, show, hide}) {
    log.Clear();
    EXPECT_NO_THROW(Click(toggle));
    rt.Advance(0.5, kFrame);
    EXPECT_TRUE(log.Contains("no such page is registered")) << toggle->node()->name;
  }
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(sfx.played.empty());
  EXPECT_TRUE(home->IsShowing());
}

// The first click fails because the page does not exist yet. The second must look it up again, so
// a miss may not be remembered.
TEST_F(TogglesTest, AToggleFindsAPageRegisteredAfterItsFirstMiss) {
  auto* show = MakeToggle<ShowToggle<NeverBuilt>>();
  rt.Tick(kFrame);
  Click(show);
  NeverBuilt* late;
  {
    BuildScope scope;
    late = MakePage<NeverBuilt>("late", &journal);
  }
  rt.Tick(kFrame);
  Click(show);
  EXPECT_TRUE(late->IsShowing());
}

TEST_F(TogglesTest, AToggleWithoutItsButtonSaysSo) {
  // No tick is needed: the complaint is already logged when MakeToggle returns.
  MakeToggle<ShowToggle<Popup>>(/*withButton=*/false);
  EXPECT_TRUE(log.Contains("has no button"));
}

}  // namespace
