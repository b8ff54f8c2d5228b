// The Chinese font: the right face of the collection, and measurements that match its glyphs.
#include "engine/backend/sdl/fonts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Fonts, FontconfigFaceIsTheSimplifiedChineseOne) {
  const FontFace& face = ChineseFontFace(false);
  ASSERT_FALSE(face.file.empty());
  auto fonts = FontLibrary::Shared();
  TTF_Font* font = fonts->Get(40, false);
  // A .ttc holds JP, KR, SC, TC and HK faces: face 0 would draw Japanese glyph shapes.
  EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), face.family);
  EXPECT_TRUE(face.family == "Noto Sans CJK SC" || face.family == "WenQuanYi Micro Hei") << face.family;
  for (char32_t c : {U'航', U'海', U'，', U'A'}) EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << static_cast<int>(c);
  EXPECT_EQ(std::string(TTF_FontFaceFamilyName(fonts->Get(40, true))), ChineseFontFace(true).family);
}

TEST(Fonts, MeasurementsUseTheGlyphAdvances) {
  auto fonts = FontLibrary::Shared();
  FontMetrics metrics(fonts);
  TextStyle style;
  style.fontSize = 40;
  EXPECT_FLOAT_EQ(metrics.Measure("你好", style, 0).x, 80);  // ideographs are one em wide
  Vec2 one = metrics.Measure("远航", style, 0);
  Vec2 two = metrics.Measure("远航远航", style, 100);
  EXPECT_GT(two.y, one.y * 1.5f);
  EXPECT_LE(two.x, 100);
  // The real font keeps the rule too: the comma stays with the character before it.
  auto lines = fonts->Layout("一二三四五，六", 40, false, 200);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].begin, std::string("一二三四").size());
}

}  // namespace
