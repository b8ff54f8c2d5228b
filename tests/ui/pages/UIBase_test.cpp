/*
 * Drives pages through show, hide, pause and resume on a clock advanced by hand, checking
 * visibility, fades, scaling, music and registration. Build makes a page inside a BuildScope, so
 * its flags are in place before the start hook, which runs at the next tick; that is why most
 * tests build, tick once and only then call the page. Page steps and music requests go into one
 * shared journal, so a single comparison checks both what happened and the order across the two.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "support/CleanStateTest.h"
#include "support/UiTestKit.h"
#include "ui/CanvasGroupExtendTool.h"
#include "ui/FadeMask.h"
#include "ui/UIScale.h"

using namespace engine;
using namespace uitest;

namespace {

struct PageA : JournalPage<PageA> {};
struct PageB : JournalPage<PageB> {};

// Its Show step fails: the error must stay in the task.
struct BrokenPage : JournalPage<BrokenPage> {
 protected:
  void Show() override { throw std::runtime_error("broken show"); }
};

// One frame at 60 frames a second. Advance moves time in steps of this size, so 0.1 seconds is
// about six frames, and expected times need a margin of at least a frame.
constexpr double kFrame = 1.0 / 60.0;

class UIBaseTest : public test_support::CleanStateTest {
 protected:
  UIBaseTest() { DebugLog::SetEcho(false); }

  // The flags are set while the scope is still open, because the start hook reads them at the
  // first tick. Without music the page has no clip, and then the journal holds page steps alone.
  template <class Page>
  Page* Build(const std::string& name, bool defaultShow, bool fade, bool music, bool withBg = true) {
    BuildScope scope;
    auto* page = MakePage<Page>(name, &journal, withBg);
    page->_defaultShow = defaultShow;
    page->_isFade = fade;
    if (music) page->_bgmClip = FakeClip();
    return page;
  }
  // The pointer's type is the lookup key, so the template argument alone picks which page is asked
  // for.
  template <class Page>
  bool Registered() {
    Page* found = nullptr;
    return UIManager::I()->TryGetUI(found);
  }

  Runtime rt;
  Journal journal;
  // Must come after the journal, since the probe binds a reference to it when built. Members are
  // destroyed in reverse order, so the probe also puts the saved music hook back while the journal
  // still exists.
  MusicProbe music{journal};
  LogCapture log;
};

// The tick between the two Registered checks runs the start hook, which both registers the page
// and applies its hidden state. The expected log line is matched as a substring, including the
// space inside "register ed".
TEST_F(UIBaseTest, HiddenPageIsInvisibleInertAndStillRegistered) {
  PageA* page = Build<PageA>("A", false, false, false);
  EXPECT_FALSE(Registered<PageA>()) << "registered before its start hook ran";
  rt.Tick(kFrame);
  EXPECT_TRUE(Registered<PageA>());
  EXPECT_FALSE(page->IsShowing());
  EXPECT_EQ(page->CanvasGroup()->alpha, 0);
  EXPECT_FALSE(page->CanvasGroup()->interactable);
  EXPECT_FALSE(page->CanvasGroup()->blocksRaycasts);
  EXPECT_TRUE(log.Contains("PageA register ed"));
}

TEST_F(UIBaseTest, DefaultShownPageRegistersOnlyAfterItsFadeIn) {
  PageA* page = Build<PageA>("A", true, true, true);
  // Switched off by hand, so the check after the tick proves that showing turns the background on
  // rather than finding it on already.
  page->Bg()->SetActive(false);
  rt.Tick(kFrame);
  EXPECT_TRUE(page->Bg()->activeSelf());
  EXPECT_TRUE(page->IsShowing());
  EXPECT_TRUE(log.Contains("A fade show start"));
  // Still inside the fade, so the page must not be found yet. A further 0.15 seconds takes the
  // total past the fade's end, and only then is registration expected.
  rt.Advance(0.1, kFrame);
  EXPECT_FALSE(Registered<PageA>());
  rt.Advance(0.15, kFrame);
  EXPECT_TRUE(log.Contains("A fade show end"));
  EXPECT_TRUE(Registered<PageA>());
  EXPECT_FLOAT_EQ(page->CanvasGroup()->alpha, 1);
  // The music request comes before the page's own show step. The durations read 2.000000 because
  // std::to_string prints a floating value with six decimals.
  EXPECT_EQ((Journal{"play unit1 loop 2.000000 2.000000", "A show"}), journal);
  ASSERT_NE(page->BgmUnit(), nullptr);
  EXPECT_EQ(page->BgmUnit()->MusicComponent()->node()->parent(), page->node()) << "music unit moves under the page";
}

// A missing background makes the default show give up before its show step, which is why the
// journal stays empty. Registration must not depend on the show succeeding, or nobody could look
// the page up later.
TEST_F(UIBaseTest, DefaultShownPageWithoutItsBackgroundStaysHiddenButRegisters) {
  PageA* page = Build<PageA>("A", true, true, false, /*withBg=*/false);
  rt.Advance(0.5, kFrame);
  EXPECT_EQ(page->Bg(), nullptr);
  EXPECT_FALSE(page->IsShowing());
  EXPECT_TRUE(Registered<PageA>());
  EXPECT_TRUE(journal.empty());
}

TEST_F(UIBaseTest, EmptyBackgroundNameMakesTheRootTheBackground) {
  PageA* page;
  {
    BuildScope scope;
    page = MakePage<PageA>("A", &journal, false);
    page->_bgNodeName = "";
  }
  EXPECT_EQ(page->Bg(), page->node());
}

TEST_F(UIBaseTest, ShowingAShownPageOnlyLogs) {
  PageA* page = Build<PageA>("A", false, true, true);
  rt.Tick(kFrame);
  // The page starts hidden, so this first call does the real work: fade, music and show step.
  // Journal and log are cleared once it is done, leaving only what the second call adds.
  Task<> first = page->OnShow();
  rt.Advance(0.3, kFrame);
  ASSERT_TRUE(first.IsDone());
  journal.clear();
  log.Clear();
  Task<> again = page->OnShow();
  EXPECT_TRUE(again.IsDone()) << "completes at once";
  rt.Advance(0.3, kFrame);
  EXPECT_TRUE(journal.empty()) << "no music restart, no show step";
  EXPECT_FALSE(log.Contains("fade show start"));
}

// The page is hidden from the start, so even the first round hides something already hidden. Each
// round must still take the full fade time and run the close step, giving two close entries.
TEST_F(UIBaseTest, HidingRunsEveryStepEvenWhenHidden) {
  PageA* page = Build<PageA>("A", false, true, false);
  rt.Tick(kFrame);
  for (int round = 0; round < 2; ++round) {
    log.Clear();
    Task<> hide = page->OnHide();
    rt.Advance(0.1, kFrame);
    EXPECT_FALSE(hide.IsDone());
    rt.Advance(0.15, kFrame);
    ASSERT_TRUE(hide.IsDone());
    EXPECT_TRUE(log.Contains("A fade hide start"));
    EXPECT_TRUE(log.Contains("A fade hide end"));
    EXPECT_EQ(page->CanvasGroup()->alpha, 0) << "the close step finishes what the fade left at 0.3";
    EXPECT_FALSE(page->CanvasGroup()->blocksRaycasts);
  }
  EXPECT_EQ((Journal{"A close", "A close"}), journal);
}

TEST_F(UIBaseTest, FadeOutStopsAtThreeTenthsUntilTheCloseStep) {
  PageA* page = Build<PageA>("A", false, false, false);
  rt.Tick(kFrame);
  // The page was built hidden with alpha 0, so it is made opaque first; otherwise the fade would
  // not start from a visible page. FadeOut is called directly here, which keeps the page's close
  // step out of the result.
  CanvasGroupExtendTool::Enable(page->CanvasGroup());
  Task<> fade = FadeMask::I()->FadeOut(page->CanvasGroup());
  rt.Advance(0.25, kFrame);
  ASSERT_TRUE(fade.IsDone());
  EXPECT_NEAR(page->CanvasGroup()->alpha, 0.3f, 1e-5);
  EXPECT_FALSE(page->CanvasGroup()->interactable);
}

TEST_F(UIBaseTest, PauseWithShowKeepsThePageAndFadesOnlyItsMusic) {
  PageA* page = Build<PageA>("A", false, false, true);
  rt.Tick(kFrame);
  (void)page->OnShow();
  // With neither fade nor scale, nothing in this page's show step makes its canvas group visible,
  // so the test does it. The later alpha and interactable checks then prove that pausing left them
  // alone.
  CanvasGroupExtendTool::Enable(page->CanvasGroup());
  journal.clear();
  Task<> pause = page->OnPause(NextOperate::Show);
  EXPECT_TRUE(pause.IsDone());
  EXPECT_TRUE(page->IsShowing());
  EXPECT_EQ(page->CanvasGroup()->alpha, 1);
  EXPECT_TRUE(page->CanvasGroup()->interactable);
  EXPECT_NE(page->BgmUnit(), nullptr) << "the paused page keeps its unit";
  (void)page->OnResume(NextOperate::Show);
  // "keep" means the fade-out did not send the unit back to its pool, so resuming fades the same
  // unit1 in again, with no new play request.
  EXPECT_EQ((Journal{"unit1 fade out 2.000000 keep", "A pause", "unit1 fade in 2.000000", "A resume"}), journal);
}

// Pausing with Close takes the hide path: the journal gets "close" instead of "pause", and the
// unit is given back. Resuming therefore has to request music afresh, and the probe numbers each
// play, hence unit2.
TEST_F(UIBaseTest, PauseWithCloseHidesAndResumeShowsWithNewMusic) {
  PageA* page = Build<PageA>("A", false, false, true);
  rt.Tick(kFrame);
  (void)page->OnShow();
  journal.clear();
  (void)page->OnPause(NextOperate::Close);
  EXPECT_FALSE(page->IsShowing());
  EXPECT_EQ(page->BgmUnit(), nullptr);
  (void)page->OnResume(NextOperate::Close);
  EXPECT_TRUE(page->IsShowing());
  EXPECT_EQ((Journal{"unit1 fade out 2.000000 back", "A close", "play unit2 loop 2.000000 2.000000", "A show"}),
            journal);
}

TEST_F(UIBaseTest, ScaledHiddenPageGrowsInAFifthOfASecondThenBecomesPressable) {
  PageA* page;
  UIScale* scale;
  {
    // The scale component is attached and wired before the scope closes, because the first tick
    // already puts the hidden page at its small size of 0.6.
    BuildScope scope;
    page = MakePage<PageA>("A", &journal);
    scale = page->node()->AddComponent<UIScale>();
    scale->_canvasGroup = page->node()->GetComponent<CanvasGroup>();
    page->_isScale = true;
    page->_scale = scale;
  }
  rt.Tick(kFrame);
  EXPECT_FLOAT_EQ(page->node()->rect().localScale.x, 0.6f);
  EXPECT_EQ(page->CanvasGroup()->alpha, 0);
  (void)page->OnShow();
  // A point inside the growth, so the scale must lie strictly between 0.6 and 1. The next 0.12
  // seconds bring the total to 0.22, just past the fifth of a second.
  rt.Advance(0.1, kFrame);
  EXPECT_GT(page->node()->rect().localScale.x, 0.6f);
  EXPECT_LT(page->node()->rect().localScale.x, 1.0f);
  EXPECT_FALSE(page->CanvasGroup()->interactable) << "pressable only once fully shown";
  rt.Advance(0.12, kFrame);
  EXPECT_FLOAT_EQ(page->node()->rect().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(page->CanvasGroup()->alpha, 1.0f);
  EXPECT_TRUE(page->CanvasGroup()->interactable);
  (void)page->OnHide();
  rt.Advance(0.25, kFrame);
  EXPECT_FLOAT_EQ(page->node()->rect().localScale.x, 0.6f);
  EXPECT_EQ(page->CanvasGroup()->alpha, 0);
  EXPECT_FALSE(page->CanvasGroup()->interactable);
}

TEST_F(UIBaseTest, ShowingAgainDuringTheScaleOutKeepsThePageShown) {
  PageA* page;
  {
    BuildScope scope;
    page = MakePage<PageA>("A", &journal);
    auto* scale = page->node()->AddComponent<UIScale>();
    scale->_canvasGroup = page->node()->GetComponent<CanvasGroup>();
    page->_isScale = true;
    page->_scale = scale;
  }
  rt.Tick(kFrame);
  (void)page->OnShow();
  rt.Advance(0.3, kFrame);
  (void)page->OnHide();
  rt.Advance(0.1, kFrame);
  (void)page->OnShow();
  // Long enough for the interrupted scale-out to have run its course: 0.1 seconds of its 0.2 had
  // passed when the page was shown again. If its close step still ran, alpha would fall to 0 here.
  rt.Advance(0.3, kFrame);
  EXPECT_FLOAT_EQ(page->CanvasGroup()->alpha, 1.0f);
  EXPECT_TRUE(page->CanvasGroup()->interactable);
}

TEST_F(UIBaseTest, AnErrorInsideAStepStaysInItsTask) {
  BrokenPage* page = Build<BrokenPage>("Broken", false, false, false);
  rt.Tick(kFrame);
  Task<> show;
  // The call itself must not throw; the error is stored in the returned task and comes out again
  // only when Get is called. The task is declared outside the macro so that the later checks can
  // read it.
  EXPECT_NO_THROW(show = page->OnShow());
  ASSERT_TRUE(show.IsDone());
  EXPECT_TRUE(show.IsFaulted());
  EXPECT_THROW(show.Get(), std::runtime_error);
}

TEST_F(UIBaseTest, DestroyingAPageMidFadeEndsItsHideQuietly) {
  PageA* page = Build<PageA>("A", false, true, false);
  rt.Tick(kFrame);
  Task<> hide = page->OnHide();
  rt.Advance(0.05, kFrame);
  // Destroyed 0.05 seconds into the fade. The page pointer must not be used from here on; only the
  // task and the journal are examined after time has run past the fade's normal end.
  Node::Destroy(page->node());
  rt.Advance(0.3, kFrame);
  EXPECT_TRUE(hide.IsDone());
  EXPECT_FALSE(hide.IsFaulted());
  EXPECT_TRUE(journal.empty()) << "no close step on a destroyed page";
}

}  // namespace
