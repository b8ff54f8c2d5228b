// Chinese fonts for the SDL backends: the face found through fontconfig (Noto Sans CJK SC, else
// WenQuanYi Micro Hei), one SDL_ttf font per weight, streamed from its file (only the tables and
// glyphs in use are read) and set to the pixel size each use asks for, glyph advances for line breaking, and the TextMetrics the
// widgets measure with while an SDL backend is alive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/backends.h"
#include "engine/widgets/line_break.h"
#include "engine/widgets/painter.h"

// SDL_ttf's font handle, named as SDL_ttf.h names it, so this header needs no SDL.
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
  std::string file;
  int index = 0;  // face inside a .ttc collection
  std::string family;
  bool syntheticBold = false;  // no bold face installed: SDL_ttf emboldens the regular one
};

// The face fontconfig reports for our preferred families (looked up once per process).
const FontFace& ChineseFontFace(bool bold);

class FontLibrary {
 public:
  // One library per process while anything holds it (fonts are shared by every painter).
  static std::shared_ptr<FontLibrary> Shared();
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font of this weight set to this pixel size (opened on first use). The same handle serves
  // every size, so use it before the next Get.
  TTF_Font* Get(int pixelSize, bool bold);
  // Lines of the text at `fontSize` pixels wrapped to `wrapWidth` (<= 0: only at '\n').
  std::vector<TextLine> Layout(std::string_view text, int fontSize, bool bold, float wrapWidth);
  // Width and height of the laid-out block at `fontSize` pixels.
  Vec2 Measure(std::string_view text, int fontSize, bool bold, float wrapWidth, float lineSpacing);

 private:
  // A face of a big CJK collection holds megabytes of tables: one per weight, resized per use,
  // instead of one per size (two dozen sizes on the home screen cost 50 MB).
  struct Open {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
  };
  // Sizes the font only when the advance is not known yet: a text drawn at its pixel size after
  // being laid out at its canvas size then finds the font still at that pixel size, with SDL_ttf's
  // glyphs of it (sizing a font forgets them).
  float Advance(int fontSize, bool bold, char32_t c);
  std::array<Open, 2> _fonts;                            // regular, bold
  std::unordered_map<std::uint64_t, float> _advances;  // (size, bold, code point) → advance
};

// Measures with the library's fonts, exactly as the SDL painter lays text out.
class FontMetrics final : public TextMetrics {
 public:
  explicit FontMetrics(std::shared_ptr<FontLibrary> fonts) : _fonts(std::move(fonts)) {}
  Vec2 Measure(const std::string& utf8, const TextStyle& style, float wrapWidth) override;
  std::vector<TextLine> Layout(const std::string& utf8, const TextStyle& style, float wrapWidth) override;

 private:
  std::shared_ptr<FontLibrary> _fonts;
};

}  // namespace engine
