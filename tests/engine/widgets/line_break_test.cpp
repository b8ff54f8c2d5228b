// Line breaking by the Chinese rules, on a font where ideographs are 1 wide and Latin 0.5.
#include "engine/widgets/line_break.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CleanStateTest.h"

using namespace engine;

namespace {

float Advance(char32_t c) { return c == ' ' ? 0.25f : IsCjk(c) ? 1.0f : 0.5f; }

std::vector<std::string> Break(const std::string& text, float width) {
  std::vector<std::string> out;
  for (auto& l : BreakLines(text, width, Advance)) out.push_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

char32_t First(const std::string& s) {
  size_t i = 0;
  return s.empty() ? 0 : NextCodePoint(s, i);
}

char32_t Last(const std::string& s) {
  char32_t c = 0;
  for (size_t i = 0; i < s.size();) c = NextCodePoint(s, i);
  return c;
}

struct Case {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

class LineBreakCases : public test_support::CleanStateTestWithParam<Case> {};

TEST_P(LineBreakCases, BreaksAsExpected) {
  const Case& c = GetParam();
  EXPECT_EQ(Break(c.text, c.width), c.lines) << c.text << " at width " << c.width;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LineBreakCases,
    ::testing::Values(
        Case{"一二三四五六", 3, {"一二三", "四五六"}},
        // The comma would open line 2: the character before it moves down with it.
        Case{"一二三四五，六", 5, {"一二三四", "五，六"}},
        // An opening bracket never ends a line: it moves down with what it opens.
        Case{"一二三（四）", 4, {"一二三", "（四）"}},
        Case{"他说：“走吧。”然后", 7, {"他说：“走", "吧。”然后"}},
        // "……" is one mark, and closing: it stays together and with the character before it.
        Case{"等一下……好", 4, {"等一", "下……好"}},
        Case{"好，，，", 1, {"好，，，"}},  // nothing can move: the closing marks hang
        Case{"hello world", 3, {"hello", "world"}},
        Case{"abcdefgh", 2, {"abcd", "efgh"}},  // a word longer than the line is cut
        Case{"使用HP药水", 3, {"使用HP", "药水"}},
        Case{"第一行\n第二行", 0, {"第一行", "第二行"}},
        // A paragraph never ends on a line of one character: the line above gives it company.
        Case{"一二三四五六七", 3, {"一二三", "四五", "六七"}},
        Case{"一二三四", 3, {"一二", "三四"}},
        Case{"一二三四五六柱。", 3, {"一二三", "四五", "六柱。"}},
        Case{"一二三四，五", 5, {"一二三", "四，五"}},  // the comma stays with what it closes
        Case{"一二三\n四五六七", 3, {"一二三", "四五", "六七"}},
        Case{"一二三四五六七\n八", 3, {"一二三", "四五", "六七", "八"}},  // a one-character paragraph is whole
        // When the line above would be left with one, it takes the end of the line above it in turn.
        Case{"一二三四，五六", 3, {"一二", "三四，", "五六"}},
        Case{"一二三四五，六七，八", 3, {"一二", "三四", "五，六", "七，八"}},
        // Left alone when no line of its paragraph can give without being left with one, or the
        // two would not fit.
        Case{"第一行\n第二行", 2, {"第一", "行", "第二", "行"}},
        Case{"一二三\n四，五六", 3, {"一二三", "四，五", "六"}},
        Case{"hello world a", 3, {"hello", "world", "a"}},  // no break inside a word
        Case{"a\n", 0, {"a", ""}},
        Case{"", 5, {}}));

TEST(LineBreak, NoLineStartsWithClosingOrEndsWithOpeningPunctuationNorEndsALoneCharacter) {
  const std::string text =
      "海风渐起，船队在黎明前起锚。（船长说：“保持航向！”）水手们齐声应答，“是！”——随后，"
      "帆影消失在雾中……第三天，《航海日志》记下：淡水不足、食物短缺；疾病、风暴、饥荒接踵而至。";
  for (float width = 2; width <= 20; width += 1) {
    auto lines = BreakLines(text, width, Advance);
    ASSERT_GT(lines.size(), 1u);
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string line = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
      SCOPED_TRACE("width " + std::to_string(width) + ", line " + line);
      EXPECT_FALSE(IsClosingPunctuation(First(line)));
      if (i + 1 < lines.size()) {
        EXPECT_FALSE(IsOpeningPunctuation(Last(line)));
      }
      // The paragraph's last line holds more than one character where the line above can spare one.
      if (i + 1 == lines.size() && width >= 3) {
        size_t characters = 0;
        for (size_t k = 0; k < line.size();) characters += !IsClosingPunctuation(NextCodePoint(line, k));
        EXPECT_GE(characters, 2u);
      }
      // Wider only when closing punctuation had to stay on it.
      if (lines[i].width > width) {
        EXPECT_TRUE(IsClosingPunctuation(Last(line)));
      }
    }
    // Nothing lost or repeated.
    std::string joined;
    for (auto& l : lines) joined += text.substr(l.begin, l.end - l.begin);
    EXPECT_EQ(joined, text);
  }
}

TEST(LineBreak, BrokenUtf8ReadsAsReplacementCharacters) {
  const std::string text = "a\xE4\xB8" "b\xFF";
  std::vector<char32_t> cps;
  for (size_t i = 0; i < text.size();) cps.push_back(NextCodePoint(text, i));
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'\uFFFD', U'b', U'\uFFFD'}));
}

}  // namespace
