/*
 * Checks that the log calls write tagged lines to stderr when the build switch is on, and nothing
 * when it is off.
 */
#include "ui/tools/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogTest, WritesOnlyWhenSwitchedOn) {
  ::testing::internal::CaptureStderr();
  Log::Debug("debug line");
  Log::Debug("coloured line", LogColor{1.0f, 0.5f, 0.0f, 1.0f});
  Log::Info("info line");
  Log::Error("error line");
  const std::string output = ::testing::internal::GetCapturedStderr();
#if VOYAGE_LOG_FACADE
  for (const char* line : {"[debug] debug line", "[debug] coloured line", "[info] info line", "[error] error line"}) {
    EXPECT_NE(output.find(line), std::string::npos) << line;
  }
  // Colour parts scale to 0 to 255 with rounding: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_NE(output.find("\x1b[38;2;255;128;0m"), std::string::npos);
#else
  EXPECT_EQ(output, "");
#endif
}

}  // namespace
