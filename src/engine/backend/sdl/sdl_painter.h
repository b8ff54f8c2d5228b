// SdlPainter: the widgets' painter on an SDL renderer. The 1080 × 1920 canvas is letterboxed into the
// output (scaled uniformly, centred); triangles go through SDL_RenderGeometry, clips through
// SDL_RenderSetClipRect, and text through cached textures keyed by everything that shapes them, so
// an unchanged label costs one texture copy per frame. Sprites drawn upright are kept the same way:
// drawn once into a texture (after they were drawn alike in an earlier frame, so a moving or
// fading sprite is not kept frame after frame) and copied while nothing that shapes them changes;
// a moving, scaling or fading one is one picture of its look, moved, scaled and faded.
// On a software renderer a whole frame's unchanged beginning is kept too (see DrawFrame).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/fonts.h"
#include "engine/widgets/fingerprint_painter.h"
#include "engine/widgets/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlPainter final : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Fits the canvas into an output of width × height pixels (uniform scale, centred).
  void Fit(int width, int height);
  // Draws a frame of width × height pixels: fits the canvas, clears it and the bars around it to
  // `clear`, and lets `scene` make the frame's drawing calls. On a software renderer, where every
  // pixel is the CPU's work, the calls the last two frames began alike are kept as a picture of the
  // whole output, taken in the next frame once those calls are drawn; a frame that begins with the
  // same calls again skips them and starts from the picture (a screen-size copy instead of the
  // background, panels and labels beneath what moves). Two are kept at most, the shortest and the
  // longest; a frame that begins otherwise is drawn again from the longest that still holds (or
  // from nothing), and the pictures it left go.
  void DrawFrame(int width, int height, Color clear, const std::function<void(Painter&)>& scene);
  // Drops every texture (the renderer lost them).
  void ForgetTextures();
  // How many calls at the beginning of the last frame the kept picture stood for (0: none).
  size_t keptCalls() const { return _walk.skip; }

  Vec2 CanvasToPixel(Vec2 p) const {
    return {_offset.x + p.x * _scale - _shift.x, _offset.y + (kCanvasHeight - p.y) * _scale - _shift.y};
  }
  Vec2 PixelToCanvas(Vec2 px) const {
    return {(px.x + _shift.x - _offset.x) / _scale, kCanvasHeight - (px.y + _shift.y - _offset.y) / _scale};
  }
  // Pixels per canvas unit.
  float scale() const { return _scale; }
  size_t cachedTexts() const;
  // Sprites kept as textures.
  size_t cachedSprites() const;
  // Whether a texture of the sprite of this name is kept (drawn where it stands or as its look).
  bool keepsSprite(const std::string& name) const;

  void FillTriangles(const std::vector<Vertex>& vertices) override;
  void DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) override;
  void PushClip(const Rect& box) override;
  void PopClip() override;
  float pixelSize() const override { return 1 / _scale; }
  // Straight edges on pixel boundaries, corners from cached smooth quarter-disc textures.
  void FillRoundedRect(const Rect& r, float radius, Color c) override;
  void FillCircle(Vec2 center, float radius, Color c, int segments = 40) override;
  void DrawSprite(const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint) override;

 private:
  static constexpr float kCanvasHeight = 1920;
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long lastUsed = 0;
    bool asked = false;  // asked for once, drawn scaled from another size's texture: built when asked again
  };
  struct CachedSprite {
    SDL_Texture* texture = nullptr;  // none yet: drawn directly until it is drawn alike again
    int x = 0, y = 0, width = 0, height = 0;  // from the sprite's whole-pixel origin
    long lastUsed = 0;
    bool plain = false;  // one even-coloured rectangle: always drawn directly
    // The opaque middle, copied without blending (texture pixels; none: w == 0).
    struct {
      int x = 0, y = 0, w = 0, h = 0;
    } solid;
  };
  // A sprite's look (its name, box and colour, wherever and however large and faded it is drawn)
  // and the picture it moves, scales and fades as while it does.
  struct SpriteLook {
    CachedSprite picture;    // drawn unfaded, at the largest scale asked for (at least the box's own)
    Rect local;              // the part of the sprite's box the picture covers
    float scaleX = 0, scaleY = 0;  // the scale it was drawn at
    std::size_t drawnAs = 0;  // the key it was last drawn under (a hash)
    bool moving = false;      // drawn in the frame before under another key, or appearing smaller
  };
  // The pixel rectangles and vertex buffers of the frame, in SDL's types (kept out of this header).
  struct PixelState;
  // The frame being drawn: every call folded into a running fingerprint, one print per call.
  // A call made inside another (a sprite drawn as triangles) is part of it.
  struct Walk {
    bool on = false;  // inside DrawFrame
    int depth = 0;
    bool drawing = true;  // the call under way draws (it is not one a kept picture stands for)
    FingerprintPainter hash;
    std::vector<std::uint64_t> prints;
    size_t picture = 0;  // the kept picture the frame starts from, counted from 1 (0: none)
    size_t skip = 0;     // the first calls, which that picture stands for
    bool redraw = false;  // the frame did not begin as the picture's did: it is drawn again
    size_t matched = 0;   // the calls it began with alike before that
    size_t keepAt = 0;    // after this many calls, keep a picture (0: none)
    std::uint64_t keepPrint = 0;  // if the print after them is this one
  };
  // A picture of the whole output after the calls whose prints it holds.
  struct KeptStart {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::vector<std::uint64_t> prints;
  };
  struct KeepNext {
    size_t calls = 0;
    std::uint64_t print = 0;
  };
  // Marks a call: whether it is one the frame counts (not made inside another) and whether it draws.
  class Call;
  void BeginFrame(int width, int height, Color clear, bool clearCanvas);
  // Ends the frame: forgets textures that were not drawn for a while.
  void EndFrame();
  // After each counted call: checks it against the kept picture, shows or keeps the picture.
  void Called();
  void ShowKept(const KeptStart& picture);
  void Keep();
  // Forgets the kept pictures from this one (in order of their calls) on.
  void ForgetKept(size_t from);
  long keptBytes() const;
  void ApplyClip();
  void FlushGeometry();
  CachedText Build(const std::string& utf8, const TextStyle& style, int pixelSize, float wrapWidth);
  // Draws the sprite into a texture of its own; `originX/Y`: the whole pixel its drawing is placed from.
  void BuildSprite(CachedSprite& entry, const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint,
                   int originX, int originY);
  void ForgetSprites();
  // Drops the sprites drawn longest ago (never this frame's) until `bytes` more fit the budget.
  void MakeRoom(long bytes);
  // The budget of the sprites' textures and the kept pictures, from the output's size.
  long spriteBudget() const;
  void ForgetSpritesIf(const std::function<bool(long lastUsed)>& stale);
  // A moving, scaling or fading sprite: its look's picture, moved, scaled and faded (false: none).
  bool DrawMoving(SpriteLook& look, const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint);
  void Copy(const CachedSprite& entry, int originX, int originY);
  // The key of a sprite drawn upright, and the whole pixel its drawing is placed from.
  void SpriteKey(const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint, int& originX,
                 int& originY);
  void TextKey(const std::string& utf8, const TextStyle& style, int pixelSize, float wrapWidth);

  SDL_Renderer* _renderer;
  bool _software = false;  // the software renderer: vertices cut to whole pixels, pixels drawn by the CPU
  std::shared_ptr<FontLibrary> _fonts;
  float _scale = 1;
  Vec2 _offset;
  // Whole pixels taken off every position last: a sprite's own texture is drawn exactly as the frame
  // would have drawn it (the rasteriser cuts positions to whole pixels; subtracting a whole number
  // last cuts them alike).
  Vec2 _shift;
  std::unique_ptr<PixelState> _px;
  // Four textures (one per corner) of a quarter disc with this pixel radius, white with coverage alpha.
  const std::array<SDL_Texture*, 4>& Corners(int radius);

  std::unordered_map<std::string, CachedText> _texts;
  std::unordered_map<int, std::array<SDL_Texture*, 4>> _corners;
  std::unordered_map<std::string, CachedSprite> _sprites;
  std::unordered_map<std::string, SpriteLook> _looks;
  long _spriteBytes = 0;
  std::string _key;
  long _frame = 0;
  Walk _walk;
  std::vector<KeptStart> _kept;  // by their number of calls
  KeepNext _keepNext;
  std::vector<std::uint64_t> _lastPrints;  // the previous frame's
};

}  // namespace engine
