// The browser build's own <charconv> pieces (web/compat): they must write and read numbers exactly
// as the desktop's standard library does, since saves and the screens' numbers go through them.
// The expected texts are what libstdc++'s to_chars writes.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <string>
#include <system_error>

namespace {

// to_chars writes no terminating zero, so the string is built from the buffer's start up to the
// returned pointer.
template <class F>
std::string Write(F value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

TEST(WebCharconv, DoublesAreWrittenShortestFixedOrScientific) {
  // The shorter of the two notations wins, and fixed wins a tie. 1e6 takes five characters as
  // 1e+06 against seven, while 0.000123 takes eight either way and stays fixed.
  const std::pair<double, const char*> cases[] = {
      {0, "0"}, {-0.0, "-0"}, {100, "100"}, {1e6, "1e+06"}, {1234567, "1234567"}, {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"}, {1e-5, "1e-05"}, {0.0001, "1e-04"}, {0.000123, "0.000123"},
      {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"}, {123456789012345680.0, "123456789012345680"},
      {-42.5, "-42.5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Write(value), text);
}

TEST(WebCharconv, FloatsAreWrittenWithTheirOwnShortestDigits) {
  // Digits must be enough for a float and no more. Widening 0.1f to double first would print
  // 0.10000000149011612.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"}, {1.0f / 3, "0.33333334"}, {16777216.f, "16777216"}, {3.4028235e38f, "3.4028235e+38"},
      {FLT_MIN, "1.1754944e-38"}, {1e-7f, "1e-07"}, {1234.5678f, "1234.5677"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Write(value), text);
}

TEST(WebCharconv, AFormatAndPrecisionGiveThatManyDigits) {
  // Rounding works on the exact binary value: the double nearest 0.005 lies slightly above it, so
  // two digits give 0.01. Negative zero keeps its sign.
  const struct {
    double value;
    std::chars_format format;
    int precision;
    const char* text;
  } cases[] = {{1234.5678, std::chars_format::fixed, 2, "1234.57"}, {0.005, std::chars_format::fixed, 2, "0.01"},
               {-0.0, std::chars_format::fixed, 2, "-0.00"},     {2.5, std::chars_format::scientific, 3, "2.500e+00"},
               {1e21, std::chars_format::fixed, 0, "1000000000000000000000"}};
  for (const auto& c : cases) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, c.value, c.format, c.precision);
    ASSERT_EQ(result.ec, std::errc());
    EXPECT_EQ(std::string(buffer, result.ptr), c.text);
  }
}

TEST(WebCharconv, ATooSmallBufferIsReported) {
  // The text 1234.5 needs six characters and only three fit.
  char buffer[3];
  EXPECT_EQ(std::to_chars(buffer, buffer + sizeof buffer, 1234.5).ec, std::errc::value_too_large);
}

TEST(WebCharconv, FloatsAreReadByFromCharsRules) {
  // The used count is where reading stopped: 0x10 yields 0 and stops at the x. Leading spaces and
  // plus signs are refused with nothing used, but a number out of range is still consumed whole.
  const struct {
    const char* text;
    std::errc error;
    float value;
    std::size_t used;
  } cases[] = {{"12.75", std::errc(), 12.75f, 5},     {"-0.5x", std::errc(), -0.5f, 4},
               {"1e3", std::errc(), 1000.f, 3},       {" 1", std::errc::invalid_argument, 0, 0},
               {"+1", std::errc::invalid_argument, 0, 0}, {"0x10", std::errc(), 0.f, 1},
               {"", std::errc::invalid_argument, 0, 0},   {"1e99", std::errc::result_out_of_range, 0, 4}};
  for (const auto& c : cases) {
    float value = 0;
    const std::string text = c.text;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, c.error) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - text.data()), c.used) << c.text;
    // from_chars leaves the value alone on error, so it is compared only after success.
    if (c.error == std::errc()) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
