// ChineseFontFace in the browser: there is no fontconfig, so the page preloads the two faces (cut
// down to the game's characters at build time) into the virtual file system, under /fonts.
#include <filesystem>
#include <system_error>

#include "engine/backend/sdl/fonts.h"

namespace engine {

namespace {

FontFace Preloaded(const char* file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error))
    throw FontError(std::string("the page did not preload the font ") + file);
  return FontFace{file, 0, "Noto Sans CJK SC", false};
}

}  // namespace

const FontFace& ChineseFontFace(bool bold) {
  static const FontFace regular = Preloaded("/fonts/NotoSansCJKsc-Regular.otf");
  static const FontFace boldFace = Preloaded("/fonts/NotoSansCJKsc-Bold.otf");
  return bold ? boldFace : regular;
}

}  // namespace engine
