// A fixture with one headless runtime whose widgets take taps and pointer events, and the debug log
// kept off the console but captured, so a case can look for the lines it expects.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/ui_system.h"
#include "support/CleanStateTest.h"

namespace test_support {

class RuntimeTest : public CleanStateTest {
 protected:
  RuntimeTest() {
    engine::DebugLog::SetEcho(false);
    engine::UiSystem::Install(rt);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(1.0 / 60.0);
  }
  // How many captured log lines are exactly `line`.
  size_t LogCount(const std::string& line) const {
    return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line));
  }

  engine::Runtime rt;
  engine::LogCapture log;
};

}  // namespace test_support
