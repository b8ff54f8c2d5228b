// The real start-up scene on a headless runtime, launched the way main() launches it, with helpers
// to play through its pages as a player would.
#pragma once

#include <gtest/gtest.h>

#include "support/CleanStateTest.h"
#include "support/SceneDriver.h"
#include "support/StartupLaunch.h"
#include "engine/backend/headless_backend.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/prefs.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "startup/InitLoadPage.h"
#include "startup/NetPrompt.h"
#include "startup/StartInitSequence.h"
#include "startup/pages/InfoAgree.h"

namespace startuptest {

class StartupFixture : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    engine::DebugLog::SetEcho(false);
    engine::Prefs::UseMemory();
    backend.Attach(rt);
  }

  void Launch(test_support::LaunchOptions options = {}) { driver = test_support::LaunchThroughStartup(rt, options); }
  // Ticks until `pred` holds (at most a minute of game time).
  bool Until(const std::function<bool()>& pred) { return rt.TickUntil(pred, 3600); }
  bool UntilFinished() {
    return Until([this] { return driver->finished(); });
  }
  static bool Shown(UIBase* page) { return page->IsShowing() && page->CanvasGroup()->alpha >= 1; }
  // Taps a button where it is on the screen, so whatever covers it takes the tap instead.
  void TapButton(engine::Button* button) { test_support::Tap(rt, button->node()); }

  engine::Runtime rt;
  engine::HeadlessBackend backend;
  StartInitSequence* driver = nullptr;
  engine::LogCapture log;
};

}  // namespace startuptest
