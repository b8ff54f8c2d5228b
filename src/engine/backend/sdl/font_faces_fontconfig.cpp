// ChineseFontFace on the desktop: the face fontconfig reports for our preferred families.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include "engine/backend/sdl/fonts.h"

namespace engine {

namespace {

// In order of preference: LookUp stops at the first family that has a regular face.
constexpr const char* kFamilies[] = {"Noto Sans CJK SC", "WenQuanYi Micro Hei"};

// Ignores case; names of different length are unequal. The casts matter because tolower is
// undefined for negative char values, which UTF-8 bytes can be.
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
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  bool familyMatches = false;
  FcChar8* value = nullptr;
  // A font can list several family names, so each is compared until the index runs out.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    familyMatches = familyMatches || SameName(reinterpret_cast<const char*>(value), family);
  FcChar8* file = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // The file string belongs to match, so it is copied here, before match is destroyed. Asking
    // for bold and getting a weight below demibold marks the face for synthetic bold.
    face = FontFace{reinterpret_cast<const char*>(file), index, family, bold && weight < FC_WEIGHT_DEMIBOLD};
  }
  FcPatternDestroy(match);
  return face;
}

struct Faces {
  FontFace regular, bold;
  std::string error;
};

// Searches once, and call_once makes concurrent first callers wait for the result. A failure is
// kept as text rather than thrown, so every later ChineseFontFace call throws the same message
// without searching again.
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
      // Catches the fallback above too: when no bold face matched, bold is a copy of regular and
      // has to be emboldened.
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

}  // namespace engine
