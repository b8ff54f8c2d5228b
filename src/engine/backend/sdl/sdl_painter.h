// SdlPainter: the widgets' painter on an SDL renderer. The 1080 × 1920 canvas is letterboxed into the
// output (scaled uniformly, centred); triangles go through SDL_RenderGeometry, clips through
// SDL_RenderSetClipRect, and text through cached textures keyed by everything that shapes them, so
// an unchanged label costs one texture copy per frame. Sprites drawn upright are kept the same way:
// drawn once into a texture (after they were drawn alike in an earlier frame, so a moving or
// fading sprite is not kept frame after frame) and copied while nothing that shapes them changes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/fonts.h"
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
  // Starts a frame: fits the canvas, clears it and the bars around it to `clear`.
  void BeginFrame(int width, int height, Color clear);
  // Drops every text texture (the renderer lost them).
  void ForgetTextures();
  // Ends the frame: forgets text textures that were not drawn for a while.
  void EndFrame();

  Vec2 CanvasToPixel(Vec2 p) const {
    return {_offset.x + p.x * _scale - _shift.x, _offset.y + (kCanvasHeight - p.y) * _scale - _shift.y};
  }
  Vec2 PixelToCanvas(Vec2 px) const {
    return {(px.x + _shift.x - _offset.x) / _scale, kCanvasHeight - (px.y + _shift.y - _offset.y) / _scale};
  }
  // Pixels per canvas unit.
  float scale() const { return _scale; }
  size_t cachedTexts() const { return _texts.size(); }
  // Sprites kept as textures.
  size_t cachedSprites() const;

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
  };
  struct CachedSprite {
    SDL_Texture* texture = nullptr;  // none yet: drawn directly until it is drawn alike again
    int x = 0, y = 0, width = 0, height = 0;  // from the sprite's whole-pixel origin
    long lastUsed = 0;
    // The opaque middle, copied without blending (texture pixels; none: w == 0).
    struct {
      int x = 0, y = 0, w = 0, h = 0;
    } solid;
  };
  // The pixel rectangles and vertex buffers of the frame, in SDL's types (kept out of this header).
  struct PixelState;
  void ApplyClip();
  void FlushGeometry();
  CachedText Build(const std::string& utf8, const TextStyle& style, int pixelSize, float wrapWidth);
  // Draws the sprite into a texture of its own; `originX/Y`: the whole pixel its drawing is placed from.
  void BuildSprite(CachedSprite& entry, const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint,
                   int originX, int originY);
  void ForgetSprites(bool keepThisFrame);

  SDL_Renderer* _renderer;
  bool _truncatesVertices = false;  // the software renderer: vertices cut to whole pixels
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
  long _spriteBytes = 0;
  std::string _key;
  long _frame = 0;
};

}  // namespace engine
