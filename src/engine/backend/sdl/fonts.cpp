/*
 * Measures and wraps text with one SDL_ttf font per weight, resized on demand. Layout asks for one
 * advance per character, which comes from a cache or, on a miss, from the font that Get has sized;
 * Measure turns the resulting lines into a block size. FontMetrics passes the widgets' requests to
 * the same library.
 */
#include "engine/backend/sdl/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

std::shared_ptr<FontLibrary> FontLibrary::Shared() {
  // Weak, so the last holder to let go closes the fonts and quits SDL_ttf; the next call then
  // builds a fresh library.
  static std::weak_ptr<FontLibrary> shared;
  auto fonts = shared.lock();
  if (!fonts) {
    fonts = std::make_shared<FontLibrary>();
    shared = fonts;
  }
  return fonts;
}

FontLibrary::FontLibrary() {
  ChineseFontFace(false);  // fail here, with the package to install, rather than at the first label
  if (TTF_Init() != 0) throw FontError(std::string("SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must close before TTF_Quit, which frees what they rest on.
  for (Open& open : _fonts)
    if (open.font) TTF_CloseFont(open.font);
  TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  pixelSize = std::max(pixelSize, 1);
  Open& open = _fonts[bold ? 1 : 0];
  if (!open.font) {
    const FontFace& face = ChineseFontFace(bold);
    open.font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!open.font) throw FontError("cannot open the font " + face.file + ": " + TTF_GetError());
    if (face.syntheticBold) TTF_SetFontStyle(open.font, TTF_STYLE_BOLD);
    open.pixelSize = pixelSize;
  }
  if (open.pixelSize != pixelSize) {
    if (TTF_SetFontSize(open.font, pixelSize) != 0)
      throw FontError(std::string("cannot size the font to ") + std::to_string(pixelSize) + " px: " + TTF_GetError());
    open.pixelSize = pixelSize;
  }
  return open.font;
}

float FontLibrary::Advance(int fontSize, bool bold, char32_t c) {
  const int key = std::max(fontSize, 1) * 2 + (bold ? 1 : 0);
  // A code point needs at most 21 bits, so it never reaches the key above bit 22: size 24 bold
  // gives key 49, regular 48.
  std::uint64_t id = (static_cast<std::uint64_t>(key) << 22) | c;
  auto it = _advances.find(id);
  if (it != _advances.end()) return it->second;
  int advance = 0;
  // A failed lookup counts as zero width and is cached, so it isn't tried again.
  if (TTF_GlyphMetrics32(Get(fontSize, bold), c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
  _advances.emplace(id, static_cast<float>(advance));
  return static_cast<float>(advance);
}

std::vector<TextLine> FontLibrary::Layout(std::string_view text, int fontSize, bool bold, float wrapWidth) {
  return BreakLines(text, wrapWidth, [&](char32_t c) { return Advance(fontSize, bold, c); });
}

Vec2 FontLibrary::Measure(std::string_view text, int fontSize, bool bold, float wrapWidth, float lineSpacing) {
  auto lines = Layout(text, fontSize, bold, wrapWidth);
  if (lines.empty()) return {0, 0};
  // Sized after Layout, since cached advances may have left the font at another size.
  TTF_Font* font = Get(fontSize, bold);
  float width = 0;
  for (auto& l : lines) width = std::max(width, l.width);
  // Three lines with height 30, skip 32 and spacing 1.5 give 30 + 2 × 32 × 1.5 = 126.
  float height = TTF_FontHeight(font) + (lines.size() - 1) * TTF_FontLineSkip(font) * lineSpacing;
  return {width, height};
}

Vec2 FontMetrics::Measure(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  return _fonts->Measure(utf8, style.fontSize, style.bold, wrapWidth, style.lineSpacing);
}

std::vector<TextLine> FontMetrics::Layout(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  return _fonts->Layout(utf8, style.fontSize, style.bold, wrapWidth);
}

}  // namespace engine
