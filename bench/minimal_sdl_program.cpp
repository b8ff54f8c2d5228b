// The reference for the start-up and memory benchmarks: the least an SDL program does to show one
// line of Chinese in the game's font. It opens the font file it is given, draws the line once
// into a 540 × 960 surface (or, with --window, a window's renderer), prints "first frame" like
// `voyage --mark-first-frame`, and exits.
//   minimal_sdl_program FONT_FILE FACE_INDEX [--window]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "minimal_sdl_program: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: minimal_sdl_program FONT_FILE FACE_INDEX [--window]\n");
    return 1;
  }
  const bool window = argc > 3 && std::strcmp(argv[3], "--window") == 0;
  if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) return Fail("SDL");
  TTF_Font* font = TTF_OpenFontIndex(argv[1], 36, std::atol(argv[2]));
  if (!font) return Fail("font");
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "扬帆出海，在风暴之间求生。", {255, 255, 255, 255});
  if (!line) return Fail("text");
  SDL_Window* win = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* screen = nullptr;
  if (window) {
    win = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    if (!win) return Fail("window");
    renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("renderer");
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 0x0B, 0x25, 0x45, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{20, 20, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &where);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(text);
  } else {
    screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!screen) return Fail("surface");
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0x0B, 0x25, 0x45));
    SDL_Rect where{20, 20, line->w, line->h};
    SDL_BlitSurface(line, nullptr, screen, &where);
  }
  std::puts("first frame");
  std::fflush(stdout);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (win) SDL_DestroyWindow(win);
  SDL_FreeSurface(screen);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
