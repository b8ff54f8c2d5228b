// Line breaking for Chinese and mixed text, shared by the text metrics and the text renderer so a
// label is measured exactly as it is drawn. A line may break between any two CJK characters, at
// spaces, and never inside a Latin word; no line starts with closing punctuation (，。、！？…） and
// none ends with opening punctuation (（「『《).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// One laid-out line: a byte range of the text (trailing spaces and the '\n' left out) and its width.
struct TextLine {
  size_t begin = 0, end = 0;
  float width = 0;
};

// Decodes the code point at byte `i` and moves `i` past it; a broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);

// Punctuation that must not open a line.
bool IsClosingPunctuation(char32_t c);
// Punctuation that must not close a line.
bool IsOpeningPunctuation(char32_t c);
// Ideographs, kana, full-width forms and CJK punctuation: a line may break on either side of them.
bool IsCjk(char32_t c);

// Breaks `text` into lines no wider than `wrapWidth` (<= 0: only at '\n'), measuring each code point
// with `advance`. A line is wider only when nothing can move: a single character, a word longer than
// the line, or closing punctuation that has to stay with the character before it.
std::vector<TextLine> BreakLines(std::string_view text, float wrapWidth, const std::function<float(char32_t)>& advance);

}  // namespace engine
