// Chinese fonts for the SDL backends: the face found through fontconfig (Noto Sans CJK SC, else
// WenQuanYi Micro Hei), SDL_ttf fonts opened per pixel size from the file mapped once, glyph advances for line breaking, and
// the TextMetrics the widgets measure with while an SDL backend is alive.
#pragma once

#include <cstdint>
#include <map>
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

  // The font at this pixel size (opened on first use).
  TTF_Font* Get(int pixelSize, bool bold);
  // Lines of the text at `fontSize` pixels wrapped to `wrapWidth` (<= 0: only at '\n').
  std::vector<TextLine> Layout(std::string_view text, int fontSize, bool bold, float wrapWidth);
  // Width and height of the laid-out block at `fontSize` pixels.
  Vec2 Measure(std::string_view text, int fontSize, bool bold, float wrapWidth, float lineSpacing);
  // Closes fonts no one drew or measured with for a while (a resized window leaves many sizes).
  void EndFrame();

 private:
  struct Open {
    TTF_Font* font = nullptr;
    long lastUsed = 0;
  };
  float Advance(TTF_Font* font, int key, char32_t c);
  // A font file mapped into memory, read-only, for the library's lifetime.
  struct MappedFile {
    explicit MappedFile(const std::string& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    void* data = nullptr;
    size_t size = 0;
  };
  // The font file, mapped on first use and kept: every size opens from the same bytes, so a 20 MB
  // collection is opened once, not once per size, and only the pages the glyphs need are read.
  const MappedFile& FileBytes(const std::string& file);

  std::map<std::string, std::unique_ptr<MappedFile>> _files;  // outlives the fonts opened from it
  std::map<std::pair<int, bool>, Open> _fonts;
  std::unordered_map<std::uint64_t, float> _advances;  // (size, bold, code point) → advance
  long _frame = 0;
};

// Measures with the library's fonts, exactly as the SDL painter lays text out.
class FontMetrics final : public TextMetrics {
 public:
  explicit FontMetrics(std::shared_ptr<FontLibrary> fonts) : _fonts(std::move(fonts)) {}
  Vec2 Measure(const std::string& utf8, const TextStyle& style, float wrapWidth) override;

 private:
  std::shared_ptr<FontLibrary> _fonts;
};

}  // namespace engine
