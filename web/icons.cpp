// The home-screen icons of the browser game, drawn by the game's own art (the calm sea of its
// events) through the same painter the game draws with; the build runs this under node.
//   web_icons OUT_DIR      writes icon-192.png, icon-512.png, icon-180.png, icon-maskable-512.png
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/backend/sdl/sdl_painter.h"
#include "ui/look/PageLook.h"
#include "ui/look/VoyageArt.h"

namespace {

// The picture drawn over a square of `size` pixels; `bleed` widens it on every side by that share
// of its width, past the square's edges (a maskable icon: the picture's frame falls outside what
// any mask keeps, its middle inside the safe circle).
bool WriteIcon(const std::string& path, int size, float bleed) {
  // The painter fits the 1080 × 1920 canvas into its output: an output 1080 wide (scaled) holds a
  // canvas square at its middle, which is cut out.
  const int tall = static_cast<int>(std::ceil(size * 1920.0 / 1080)) + 2;
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, size, tall, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = renderer && icon;
  if (ok) {
    engine::SdlPainter painter(renderer, nullptr);  // no text in the picture: no fonts
    const engine::Rect square{0, 420, 1080, 1080};
    const float out = square.width * bleed;
    const engine::Rect box{square.x - out, square.y - out, square.width + 2 * out, square.height + 2 * out};
    painter.DrawFrame(size, tall, look::kAbyss, [&](engine::Painter& p) {
      p.PushClip(square);
      look::EventPicture(0).draw(p, box, engine::Color::White());
      p.PopClip();
    });
    SDL_RenderPresent(renderer);
    const engine::Vec2 topLeft = painter.CanvasToPixel({square.x, square.y + square.height});
    SDL_Rect cut{0, static_cast<int>(std::lround(topLeft.y)), size, size};
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    ok = SDL_BlitSurface(frame, &cut, icon, nullptr) == 0 && IMG_SavePNG(icon, path.c_str()) == 0;
  }
  if (!ok) std::fprintf(stderr, "web_icons: %s not written: %s\n", path.c_str(), SDL_GetError());
  if (icon) SDL_FreeSurface(icon);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (frame) SDL_FreeSurface(frame);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_icons OUT_DIR\n");
    return 1;
  }
  const std::string dir = argv[1];
  bool ok = WriteIcon(dir + "/icon-192.png", 192, 0);
  ok = WriteIcon(dir + "/icon-512.png", 512, 0) && ok;
  ok = WriteIcon(dir + "/icon-180.png", 180, 0) && ok;  // the home-screen icon of iPhones
  ok = WriteIcon(dir + "/icon-maskable-512.png", 512, 0.12f) && ok;
  return ok ? 0 : 1;
}
