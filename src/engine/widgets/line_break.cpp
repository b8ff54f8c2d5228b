#include "engine/widgets/line_break.h"

#include <algorithm>
#include <set>
#include <utility>

namespace engine {

// Needs i < s.size(). Every path moves i forward, so a decoding loop ends even on malformed input.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) {
    ++i;
    return U'\uFFFD';
  }
  // Keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t c = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      // Stops before the offending byte so that it is decoded afresh: C3 followed by 'A' yields
      // U+FFFD, then 'A'.
      i += k;
      return U'\uFFFD';
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return c;
}

bool IsClosingPunctuation(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"，。、！？：；）」』》〉】〕〗〙〛…’”％，．］｝｠｣、・ー々〆,.!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『《〈【〔〖〘〚‘“［｛｟｢([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || c == U'—' || c == U'…' ||
         (c >= 0x2018 && c <= 0x201D);
}

namespace {

struct Glyph {
  char32_t c;
  size_t byte, next;
  float advance;
};

// Whether a line may end before glyph `b` (with glyph b - 1 the last one on it).
bool CanBreakBefore(const std::vector<Glyph>& g, size_t b) {
  char32_t a = g[b - 1].c, c = g[b].c;
  // Tested before spaces, so a closing mark can't start a line even after a space.
  if (IsClosingPunctuation(c) || IsOpeningPunctuation(a)) return false;
  if (a == ' ' || c == ' ') return true;
  if (a == c && (a == U'…' || a == U'—')) return false;  // "……" and "——" are one mark
  return IsCjk(a) || IsCjk(c);
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, float wrapWidth,
                                 const std::function<float(char32_t)>& advance) {
  std::vector<TextLine> lines;
  if (text.empty()) return lines;
  std::vector<Glyph> g;
  g.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t at = i;
    char32_t c = NextCodePoint(text, i);
    g.push_back({c, at, i, c == '\n' ? 0 : advance(c)});
  }
  const size_t n = g.size();
  // Lines as glyph ranges first: the last line of a paragraph may still take glyphs from the one
  // before it.
  struct Range {
    size_t from, to;
  };
  std::vector<Range> ranges;
  auto trimmed = [&](size_t from, size_t to) {
    while (to > from && g[to - 1].c == ' ') --to;
    return to;
  };
  auto widthOf = [&](size_t from, size_t to) {
    float w = 0;
    for (size_t k = from; k < trimmed(from, to); ++k) w += g[k].advance;
    return w;
  };
  // Glyphs that read as characters of their own: not spaces, not punctuation hanging on another.
  auto characters = [&](size_t from, size_t to) {
    size_t count = 0;
    for (size_t k = from; k < to; ++k) count += g[k].c != ' ' && !IsClosingPunctuation(g[k].c);
    return count;
  };
  // The first glyph of a line that starts at break `b` (spaces there vanish).
  auto lineFrom = [&](size_t b, size_t to) {
    while (b < to && g[b].c == ' ') ++b;
    return b;
  };
  // Lets line `line` end at glyph `end` (giving the rest to the line below) and still hold two
  // characters: when it would be left with one, it takes the end of the line above it in turn,
  // up to the paragraph's first line. Changes nothing when no such arrangement fits. `failed`
  // remembers what could not be done, so a long paragraph is not searched again and again.
  size_t paragraphFirst = 0;
  std::set<std::pair<size_t, size_t>> failed;
  std::function<bool(size_t, size_t)> endLineAt = [&](size_t line, size_t end) {
    if (characters(ranges[line].from, end) >= 2) {
      ranges[line].to = end;
      return true;
    }
    if (line == paragraphFirst || failed.contains({line, end})) return false;
    const Range above = ranges[line - 1];
    for (size_t b = ranges[line].from; b > above.from + 1;) {
      --b;
      const size_t from = lineFrom(b, end);
      if (widthOf(from, end) > wrapWidth + 0.01f) break;
      if (!CanBreakBefore(g, b) || characters(from, end) < 2) continue;
      if (endLineAt(line - 1, b)) {
        ranges[line] = {from, end};
        return true;
      }
    }
    failed.insert({line, end});
    return false;
  };
  // A paragraph's last line holding a single character takes the end of the line above with it,
  // when the lines above can give it and everything still fits.
  auto endParagraph = [&] {
    if (wrapWidth > 0 && ranges.size() >= paragraphFirst + 2) {
      const size_t last = ranges.size() - 1;
      const Range above = ranges[last - 1];
      if (characters(ranges[last].from, ranges[last].to) == 1) {
        for (size_t k = trimmed(above.from, above.to); k > above.from + 1; --k) {
          const size_t b = k - 1;
          const size_t from = lineFrom(b, ranges[last].to);
          if (widthOf(from, ranges[last].to) > wrapWidth + 0.01f) break;
          if (CanBreakBefore(g, b) && endLineAt(last - 1, b)) {
            ranges[last].from = from;
            break;
          }
        }
      }
    }
    paragraphFirst = ranges.size();
    failed.clear();
  };

  size_t start = 0, i = 0;
  float width = 0;
  while (i < n) {
    const Glyph& cur = g[i];
    if (cur.c == '\n') {
      ranges.push_back({start, i});
      endParagraph();
      start = i = i + 1;
      width = 0;
      continue;
    }
    // Spaces may run past the edge: they vanish at the end of the line.
    if (wrapWidth > 0 && i > start && cur.c != ' ' && width + cur.advance > wrapWidth + 0.01f) {
      size_t b = i;
      while (b > start && !CanBreakBefore(g, b)) --b;
      if (b == start) {
        // No legal break on the line: cut here, but closing punctuation stays with what it closes.
        b = i;
        while (b < n && IsClosingPunctuation(g[b].c)) ++b;
      }
      ranges.push_back({start, b});
      start = b;
      if (start < n && g[start].c == '\n') {
        endParagraph();
        ++start;
      }
      while (start < n && g[start].c == ' ') ++start;
      i = start;
      width = 0;
      continue;
    }
    width += cur.advance;
    ++i;
  }
  if (start < n || g[n - 1].c == '\n') ranges.push_back({start, n});
  endParagraph();

  for (const Range& r : ranges) {
    const size_t to = trimmed(r.from, r.to);
    TextLine line;
    line.begin = r.from < n ? g[r.from].byte : text.size();
    line.end = to > r.from ? g[to - 1].next : line.begin;
    line.width = widthOf(r.from, r.to);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace engine
