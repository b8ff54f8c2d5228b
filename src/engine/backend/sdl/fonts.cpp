#include "engine/backend/sdl/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

namespace engine {

namespace {

constexpr const char* kFamilies[] = {"Noto Sans CJK SC", "WenQuanYi Micro Hei"};
constexpr long kFontIdleFrames = 600;

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// What fontconfig answers for the family, if it really is that family (fontconfig always answers
// something, often a font without a single Chinese glyph).
std::optional<FontFace> Match(FcConfig* config, const char* family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  bool familyMatches = false;
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    familyMatches = familyMatches || SameName(reinterpret_cast<const char*>(value), family);
  FcChar8* file = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    face = FontFace{reinterpret_cast<const char*>(file), index, family, bold && weight < FC_WEIGHT_DEMIBOLD};
  }
  FcPatternDestroy(match);
  return face;
}

struct Faces {
  FontFace regular, bold;
  std::string error;
};

const Faces& LookUp() {
  static Faces faces;
  static std::once_flag once;
  std::call_once(once, [] {
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const char* family : kFamilies) {
      auto regular = Match(config, family, false);
      if (!regular) continue;
      faces.regular = *regular;
      faces.bold = Match(config, family, true).value_or(*regular);
      if (faces.bold.file == regular->file && faces.bold.index == regular->index) faces.bold.syntheticBold = true;
      break;
    }
    if (config) FcConfigDestroy(config);
    if (faces.regular.file.empty())
      faces.error =
          "No Chinese font found: fontconfig knows neither \"Noto Sans CJK SC\" nor \"WenQuanYi Micro Hei\". "
          "Install the package fonts-noto-cjk (sudo apt-get install fonts-noto-cjk).";
  });
  return faces;
}

}  // namespace

const FontFace& ChineseFontFace(bool bold) {
  const Faces& faces = LookUp();
  if (!faces.error.empty()) throw FontError(faces.error);
  return bold ? faces.bold : faces.regular;
}

std::shared_ptr<FontLibrary> FontLibrary::Shared() {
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
  for (auto& [key, open] : _fonts) TTF_CloseFont(open.font);
  TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  pixelSize = std::max(pixelSize, 1);
  Open& open = _fonts[{pixelSize, bold}];
  open.lastUsed = _frame;
  if (!open.font) {
    const FontFace& face = ChineseFontFace(bold);
    const MappedFile& bytes = FileBytes(face.file);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data, static_cast<int>(bytes.size));
    open.font = source ? TTF_OpenFontIndexRW(source, 1, pixelSize, face.index) : nullptr;
    if (!open.font) {
      _fonts.erase({pixelSize, bold});
      throw FontError("cannot open the font " + face.file + ": " + TTF_GetError());
    }
    if (face.syntheticBold) TTF_SetFontStyle(open.font, TTF_STYLE_BOLD);
  }
  return open.font;
}

FontLibrary::MappedFile::MappedFile(const std::string& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FontError("cannot read the font " + file + ": " + std::strerror(errno));
  struct stat info {};
  if (fstat(fd, &info) == 0 && info.st_size > 0) {
    void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped != MAP_FAILED) {
      data = mapped;
      size = static_cast<size_t>(info.st_size);
    }
  }
  close(fd);
  if (!data) throw FontError("cannot read the font " + file);
}

FontLibrary::MappedFile::~MappedFile() {
  if (data) munmap(data, size);
}

const FontLibrary::MappedFile& FontLibrary::FileBytes(const std::string& file) {
  auto it = _files.find(file);
  if (it == _files.end()) it = _files.emplace(file, std::make_unique<MappedFile>(file)).first;
  return *it->second;
}

float FontLibrary::Advance(TTF_Font* font, int key, char32_t c) {
  std::uint64_t id = (static_cast<std::uint64_t>(key) << 22) | c;
  auto it = _advances.find(id);
  if (it != _advances.end()) return it->second;
  int advance = 0;
  if (TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
  _advances.emplace(id, static_cast<float>(advance));
  return static_cast<float>(advance);
}

std::vector<TextLine> FontLibrary::Layout(std::string_view text, int fontSize, bool bold, float wrapWidth) {
  TTF_Font* font = Get(fontSize, bold);
  const int key = std::max(fontSize, 1) * 2 + (bold ? 1 : 0);
  return BreakLines(text, wrapWidth, [&](char32_t c) { return Advance(font, key, c); });
}

Vec2 FontLibrary::Measure(std::string_view text, int fontSize, bool bold, float wrapWidth, float lineSpacing) {
  auto lines = Layout(text, fontSize, bold, wrapWidth);
  if (lines.empty()) return {0, 0};
  TTF_Font* font = Get(fontSize, bold);
  float width = 0;
  for (auto& l : lines) width = std::max(width, l.width);
  float height = TTF_FontHeight(font) + (lines.size() - 1) * TTF_FontLineSkip(font) * lineSpacing;
  return {width, height};
}

void FontLibrary::EndFrame() {
  ++_frame;
  if (_frame % 60 != 0) return;
  for (auto it = _fonts.begin(); it != _fonts.end();) {
    if (_frame - it->second.lastUsed > kFontIdleFrames) {
      TTF_CloseFont(it->second.font);
      it = _fonts.erase(it);
    } else {
      ++it;
    }
  }
}

Vec2 FontMetrics::Measure(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  return _fonts->Measure(utf8, style.fontSize, style.bold, wrapWidth, style.lineSpacing);
}

}  // namespace engine
