/*
 * Draws the loaded scenes into an in-memory SDL surface through a software renderer and an
 * SdlPainter, then lets callers read that surface back. The constructor builds the chain of fonts,
 * surface, renderer and painter, and installs font-based text metrics for the whole process.
 * Render fills the surface; PixelAt and SaveScreenshot read its memory directly, so they show
 * whatever the last Render left there.
 */
#include "engine/backend/sdl/offscreen_backend.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <png.h>
#endif

#include <filesystem>
#include <stdexcept>

#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/sdl_painter.h"
#include "engine/core/runtime.h"
#include "engine/widgets/ui_system.h"

namespace engine {

struct OffscreenBackend::Impl {
  std::shared_ptr<FontLibrary> fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  const TextMetrics* metrics = nullptr;

  // The order matters: the painter destroys its textures through the renderer, and the renderer
  // draws into the surface. The metrics are uninstalled only if they are still the current ones,
  // so a backend created later keeps its own.
  ~Impl() {
    painter.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (metrics && &TextMetrics::Current() == metrics) TextMetrics::Install(nullptr);
  }
};

// If a step throws, _impl is already built and ~Impl still runs, so its null checks cover a
// half-made chain.
OffscreenBackend::OffscreenBackend(int width, int height) : _impl(std::make_unique<Impl>()) {
  _impl->fonts = FontLibrary::Shared();
  _impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!_impl->surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
  _impl->renderer = SDL_CreateSoftwareRenderer(_impl->surface);
  if (!_impl->renderer) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  _impl->painter = std::make_unique<SdlPainter>(_impl->renderer, _impl->fonts);
  // Sets scale and offset now, so CanvasToPixel works before the first Render; each DrawFrame fits
  // again.
  _impl->painter->Fit(width, height);
  auto metrics = std::make_unique<FontMetrics>(_impl->fonts);
  // Taken before the move gives ownership away; kept only to compare addresses in ~Impl.
  _impl->metrics = metrics.get();
  TextMetrics::Install(std::move(metrics));
}

// Defined here because unique_ptr needs the complete Impl to delete it.
OffscreenBackend::~OffscreenBackend() = default;

int OffscreenBackend::width() const { return _impl->surface->w; }
int OffscreenBackend::height() const { return _impl->surface->h; }

Vec2 OffscreenBackend::CanvasToPixel(Vec2 p) const { return _impl->painter->CanvasToPixel(p); }

size_t OffscreenBackend::cachedTexts() const { return _impl->painter->cachedTexts(); }
size_t OffscreenBackend::cachedSprites() const { return _impl->painter->cachedSprites(); }
bool OffscreenBackend::keepsSprite(const std::string& name) const { return _impl->painter->keepsSprite(name); }
size_t OffscreenBackend::keptCalls() const { return _impl->painter->keptCalls(); }

void OffscreenBackend::Render() {
  Runtime* rt = runtime() ? runtime() : Runtime::Exists() ? &Runtime::Current() : nullptr;
  // DrawFrame may run this callback more than once for a frame, when a kept picture turns out not
  // to match. Without a runtime only the background is drawn.
  _impl->painter->DrawFrame(width(), height(), background, [rt](Painter& painter) {
    if (rt) UiSystem::Draw(rt->scenes(), painter);
  });
  SDL_RenderFlush(_impl->renderer);  // the surface holds the frame from here on
}

std::uint32_t OffscreenBackend::PixelAt(int x, int y) {
  SDL_Surface* s = _impl->surface;
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // The pitch is in bytes and a pixel takes four: with a pitch of 2160, pixel (3, 2) is at index 2
  // * 540 + 3 = 1083.
  return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

void OffscreenBackend::SaveScreenshot(const std::string& path) {
  std::filesystem::path file(path);
  std::error_code ec;
  // An error here is not reported by itself: if the folder is missing, the write below fails and
  // throws.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
#ifdef __EMSCRIPTEN__
  IMG_Init(IMG_INIT_PNG);
  if (IMG_SavePNG(_impl->surface, path.c_str()) != 0)
    throw std::runtime_error("cannot write the screenshot " + path + ": " + IMG_GetError());
#else
  // libpng straight: FreeType has it loaded already, where SDL_image would bring eight libraries
  // of its own into every launch for this one call.
  const SDL_Surface* s = _impl->surface;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(s->w);
  image.height = static_cast<png_uint_32>(s->h);
  image.format = PNG_FORMAT_BGRA;  // ARGB8888 in a little-endian word
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the offscreen surface's bytes are read as B, G, R, A");
  // The stride counts channels, not pixels; at one byte a channel that equals the pitch.
  if (!png_image_write_to_file(&image, path.c_str(), 0, s->pixels, s->pitch, nullptr))
    throw std::runtime_error("cannot write the screenshot " + path + ": " + image.message);
#endif
}

}  // namespace engine
