#include "engine/backend/sdl/sdl_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/widgets/graphic.h"

namespace engine {

namespace {

constexpr long kTextIdleFrames = 120;  // a text or sprite texture not drawn for two seconds is dropped
// The sprites' textures and the kept frame pictures together, in output screens: the two pictures
// and two screens of sprites (a voyage screen's sea is one). Past it, those drawn longest ago go.
constexpr long kSpriteBudgetScreens = 4;
constexpr long kLeastSpriteBudgetBytes = 1L << 20;
constexpr int kLargestSpritePixels = 4096;      // wider or taller: drawn directly every frame

// Where a drawing lands, in canvas units: the bounds of what it fills, inside its clips; and
// whether it is one even-coloured pair of triangles (a plain rectangle fill).
class BoundsPainter final : public Painter {
 public:
  explicit BoundsPainter(float pixelSize) : _pixelSize(pixelSize) {}
  void FillTriangles(const std::vector<Vertex>& vertices) override {
    _plain = ++_calls == 1 && vertices.size() == 6 && _clips.empty() && UprightEvenQuad(vertices);
    for (const Vertex& v : vertices) {
      Vec2 p = v.position;
      if (!_clips.empty()) {
        const Rect& c = _clips.back();
        p = {std::clamp(p.x, c.x, c.x + c.width), std::clamp(p.y, c.y, c.y + c.height)};
      }
      Add(p);
    }
  }
  void DrawText(const std::string&, const Rect& box, const TextStyle&, float) override {
    _plain = false;
    ++_calls;
    Add(box.min());
    Add(box.max());
  }
  void PushClip(const Rect& box) override { _clips.push_back(box); }
  void PopClip() override {
    if (!_clips.empty()) _clips.pop_back();
  }
  float pixelSize() const override { return _pixelSize; }
  bool empty() const { return _min.x > _max.x; }
  // One call drew it all: an even-coloured quad (upright, as the sprite is).
  bool plain() const { return _plain && _calls == 1; }
  Vec2 min() const { return _min; }
  Vec2 max() const { return _max; }

 private:
  void Add(Vec2 p) {
    _min = {std::min(_min.x, p.x), std::min(_min.y, p.y)};
    _max = {std::max(_max.x, p.x), std::max(_max.y, p.y)};
  }
  // Six vertices of one colour on two columns and two rows.
  static bool UprightEvenQuad(const std::vector<Vertex>& v) {
    const Vertex& first = v.front();
    float x2 = first.position.x, y2 = first.position.y;
    for (const Vertex& p : v) {
      const Color& c = p.color;
      if (c.r != first.color.r || c.g != first.color.g || c.b != first.color.b || c.a != first.color.a) return false;
      if (p.position.x != first.position.x) {
        if (x2 != first.position.x && p.position.x != x2) return false;
        x2 = p.position.x;
      }
      if (p.position.y != first.position.y) {
        if (y2 != first.position.y && p.position.y != y2) return false;
        y2 = p.position.y;
      }
    }
    return x2 != first.position.x && y2 != first.position.y;
  }
  float _pixelSize;
  std::vector<Rect> _clips;
  int _calls = 0;
  bool _plain = false;
  Vec2 _min{1e30f, 1e30f}, _max{-1e30f, -1e30f};
};

// Blending onto a clear surface leaves colours multiplied by their coverage; a texture blended
// later wants them whole. The whole channel for each coverage and channel comes from a table made
// once: a division per channel and pixel was a good part of a picture's first upload.
void Unpremultiply(SDL_Surface* s) {
  using Channels = std::array<Uint8, 256>;
  static const std::array<Channels, 256> kWhole = [] {
    std::array<Channels, 256> table{};
    for (Uint32 a = 1; a < 256; ++a)
      for (Uint32 c = 0; c < 256; ++c) table[a][c] = static_cast<Uint8>(std::min<Uint32>(255, (c * 255 + a / 2) / a));
    return table;
  }();
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      if (a == 255) continue;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      const Channels& whole = kWhole[a];
      row[x] = (a << 24) | (Uint32{whole[(p >> 16) & 0xFF]} << 16) | (Uint32{whole[(p >> 8) & 0xFF]} << 8) |
               whole[p & 0xFF];
    }
  }
}

// SDL's blending over an opaque pixel loses a step of alpha now and then (253 after a few shapes
// over a background): inside the box, such pixels are the opaque ones they would be on the frame,
// so a picture's middle is copied without blending.
void Solidify(SDL_Surface* s, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = r.x; x < r.x + r.w; ++x)
      if ((row[x] >> 24) >= 252) row[x] |= 0xFF000000u;
  }
}

// Whether every pixel of `r` is opaque.
bool Opaque(const SDL_Surface* s, const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return false;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = r.x; x < r.x + r.w; ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

// Out-of-range values are clamped before rounding, so the cast cannot wrap; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Boxes that do not meet give a zero size, never a negative one: spans 0..10 and 20..30 give x0
// 20, x1 10 and width 0. The drawing methods test for that zero to skip work.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The whole pixels nearest a rectangle's edges (a renderer would cut them towards the top left).
SDL_Rect Rounded(float x, float y, float w, float h) {
  const int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
  return {x0, y0, static_cast<int>(std::lround(x + w)) - x0, static_cast<int>(std::lround(y + h)) - y0};
}

// The offset may be negative when the content is larger than the room: centring 120 in 100 gives
// -10, an equal overhang on both sides.
int Aligned(HAlign a, int room, int size) {
  return a == HAlign::Left ? 0 : a == HAlign::Right ? room - size : (room - size) / 2;
}

// Canvas y grows upwards and pixel y downwards, so the top edge is y + height. Edges are rounded
// instead of sizes, so neighbours share a pixel edge. At scale 0.5 with no offset, boxes spanning
// 0..5 and 5..10 become 0..3 and 3..5, without a gap or an overlap.
SDL_Rect ToPixels(const SdlPainter& painter, const Rect& box) {
  Vec2 topLeft = painter.CanvasToPixel({box.x, box.y + box.height});
  int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  int x1 = static_cast<int>(std::lround(topLeft.x + box.width * painter.scale()));
  int y1 = static_cast<int>(std::lround(topLeft.y + box.height * painter.scale()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void FillPixels(SDL_Renderer* renderer, const SDL_Rect& box, SDL_Color c) {
  if (box.w <= 0 || box.h <= 0) return;
  // Opaque fills need no blending and simply overwrite the pixels.
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &box);
}

// Whether six vertices are two triangles covering an upright, even-coloured rectangle.
// `truncated`: the renderer cuts vertex positions to whole pixels before it fills (SDL's software
// renderer does), so a rectangle covers the pixels from the cut left edge to the cut right edge.
bool AsRect(const SDL_Vertex* v, SDL_Rect& box, bool truncated) {
  const SDL_Color c = v[0].color;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 0; i < 6; ++i) {
    const SDL_Color& k = v[i].color;
    if (k.r != c.r || k.g != c.g || k.b != c.b || k.a != c.a) return false;
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return false;
  // Every vertex on a corner, each triangle three distinct corners, the two missing corners opposite.
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    int present = 0;
    for (int i = 0; i < 3; ++i) {
      const SDL_FPoint& p = v[t * 3 + i].position;
      bool left = std::fabs(p.x - x0) < 1e-3f, right = std::fabs(p.x - x1) < 1e-3f;
      bool low = std::fabs(p.y - y0) < 1e-3f, high = std::fabs(p.y - y1) < 1e-3f;
      if (!(left || right) || !(low || high)) return false;
      present |= 1 << ((right ? 1 : 0) | (high ? 2 : 0));
    }
    if (present == 0xF || __builtin_popcount(present) != 3) return false;
    missing[t] = __builtin_ctz(~present & 0xF);
  }
  if ((missing[0] ^ missing[1]) != 3) return false;
  // The pixels the two triangles would have covered, so a rectangle meets the triangles beside it
  // without a seam (a rounded rectangle is bands and corner fans): pixel centres inside it, a
  // centre on the left or top edge in, on the right or bottom edge out.
  const auto first = [truncated](float edge) {
    return static_cast<int>(truncated ? std::floor(edge) : std::ceil(edge - 0.5f));
  };
  int ix0 = first(x0), ix1 = first(x1);
  int iy0 = first(y0), iy1 = first(y1);
  box = {ix0, iy0, ix1 - ix0, iy1 - iy0};
  return true;
}

}  // namespace

class SdlPainter::Call {
 public:
  explicit Call(SdlPainter& p) : _walk(p._walk), _painter(p) {
    if (_walk.on && _walk.depth++ == 0) _walk.drawing = !_walk.redraw && _walk.prints.size() >= _walk.skip;
  }
  ~Call() {
    if (_walk.on && --_walk.depth == 0) _painter.Called();
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  // Folded into the frame's prints (one not made inside another).
  bool counted() const { return _walk.on && _walk.depth == 1; }
  bool draws() const { return !_walk.on || _walk.drawing; }

 private:
  Walk& _walk;
  SdlPainter& _painter;
};

struct SdlPainter::PixelState {
  SDL_Rect viewport{0, 0, 0, 0};
  // Each entry is already cut to the one below it, so the last alone describes the current clip.
  std::vector<SDL_Rect> clips;
  // Scratch buffers kept between calls to reuse their memory; vertices holds the triangles still
  // waiting for FlushGeometry.
  std::vector<SDL_Vertex> converted, vertices;
  const SDL_Rect& clip() const { return clips.empty() ? viewport : clips.back(); }
};

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : _renderer(renderer), _fonts(std::move(fonts)), _px(std::make_unique<PixelState>()) {
  SDL_RendererInfo info{};
  _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlPainter::~SdlPainter() { ForgetTextures(); }

void SdlPainter::Fit(int width, int height) {
  // The tighter of the two ratios wins, so the whole canvas fits. The lower bound keeps the scale
  // above zero for an empty window.
  _scale = std::max(1e-3f, std::min(width / 1080.0f, height / kCanvasHeight));
  _offset = {(width - 1080 * _scale) / 2, (height - kCanvasHeight * _scale) / 2};
  // Must follow the scale and offset, because ToPixels reads the mapping they define.
  _px->viewport = ToPixels(*this, {0, 0, 1080, kCanvasHeight});
}

void SdlPainter::ForgetTextures() {
  for (auto& [key, text] : _texts)
    if (text.texture) SDL_DestroyTexture(text.texture);
  _texts.clear();
  for (auto& [radius, set] : _corners)
    for (SDL_Texture* t : set)
      if (t) SDL_DestroyTexture(t);
  _corners.clear();
  ForgetSprites();
  ForgetKept(0);
}

size_t SdlPainter::cachedSprites() const {
  size_t n = 0;
  for (auto& [key, sprite] : _sprites) n += sprite.texture != nullptr;
  for (auto& [key, look] : _looks) n += look.picture.texture != nullptr;
  return n;
}

size_t SdlPainter::cachedTexts() const {
  size_t n = 0;
  for (auto& [key, text] : _texts) n += text.texture != nullptr;
  return n;
}

bool SdlPainter::keepsSprite(const std::string& name) const {
  // Keys are the name and then a separator below any name's characters.
  const auto named = [&name](const std::string& key) {
    return key.size() > name.size() && key.compare(0, name.size(), name) == 0 && key[name.size()] < ' ';
  };
  for (auto& [key, sprite] : _sprites)
    if (sprite.texture && named(key)) return true;
  for (auto& [key, look] : _looks)
    if (look.picture.texture && named(key)) return true;
  return false;
}

void SdlPainter::ForgetSprites() {
  ForgetSpritesIf([](long) { return true; });
}

void SdlPainter::ForgetSpritesIf(const std::function<bool(long lastUsed)>& stale) {
  const auto drop = [this](CachedSprite& entry) {
    if (!entry.texture) return;
    SDL_DestroyTexture(entry.texture);
    _spriteBytes -= 4L * entry.width * entry.height;
    entry.texture = nullptr;
  };
  for (auto it = _sprites.begin(); it != _sprites.end();) {
    if (!stale(it->second.lastUsed)) {
      ++it;
      continue;
    }
    drop(it->second);
    it = _sprites.erase(it);
  }
  for (auto it = _looks.begin(); it != _looks.end();) {
    if (!stale(it->second.picture.lastUsed)) {
      ++it;
      continue;
    }
    drop(it->second.picture);
    it = _looks.erase(it);
  }
}

long SdlPainter::spriteBudget() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return kLeastSpriteBudgetBytes;
  return std::max(kLeastSpriteBudgetBytes, kSpriteBudgetScreens * 4L * width * height);
}

void SdlPainter::MakeRoom(long bytes) {
  const long over = _spriteBytes + keptBytes() + bytes - spriteBudget();
  if (over <= 0) return;
  // The frames the textures were last drawn in, oldest first; this frame's stay.
  std::vector<std::pair<long, long>> used;  // last drawn, bytes
  const auto add = [&](const CachedSprite& entry) {
    if (entry.texture && entry.lastUsed != _frame) used.emplace_back(entry.lastUsed, 4L * entry.width * entry.height);
  };
  for (const auto& [key, entry] : _sprites) add(entry);
  for (const auto& [key, look] : _looks) add(look.picture);
  std::sort(used.begin(), used.end());
  long freed = 0, until = -1;
  for (const auto& [lastUsed, size] : used) {
    if (freed >= over) break;
    freed += size;
    until = lastUsed;
  }
  // Whole frames go at a time: what a frame drew together is likely drawn together again.
  if (until >= 0) ForgetSpritesIf([this, until](long lastUsed) { return lastUsed <= until && lastUsed != _frame; });
}

void SdlPainter::SpriteKey(const Sprite& sprite, const Affine& m, const Rect& box, Color tint, int& originX,
                           int& originY) {
  // The local box's corner in output pixels: a whole pixel, and the rest within it. The rasteriser
  // cuts positions to whole pixels, so only the same rest draws the same pixels.
  const Vec2 corner = CanvasToPixel({m.tx, m.ty});
  originX = static_cast<int>(std::floor(corner.x));
  originY = static_cast<int>(std::floor(corner.y));
  const SDL_Color c = ToSdl(tint);
  char shape[200];
  std::snprintf(shape, sizeof shape, "\x1f%a,%a,%a,%a,%a,%a,%a,%a,%02x%02x%02x%02x", box.x, box.y, box.width, box.height,
                _scale * m.a, _scale * m.d, corner.x - originX, corner.y - originY, c.r, c.g, c.b, c.a);
  _key.assign(sprite.name);
  _key += shape;
}

void SdlPainter::DrawSprite(const Sprite& sprite, const Affine& m, const Rect& box, Color tint) {
  Call call(*this);
  if (call.counted()) _walk.hash.DrawSprite(sprite, m, box, tint);
  const SDL_Rect& clip = _px->clip();
  if (sprite.name.empty() || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0 || clip.w == 0 || clip.h == 0) {
    if (call.draws()) Painter::DrawSprite(sprite, m, box, tint);
    return;
  }
  int originX = 0, originY = 0;
  SpriteKey(sprite, m, box, tint, originX, originY);
  if (!call.draws()) {
    // Under the kept picture: still in use, so a change early in the frame finds it kept.
    if (auto it = _sprites.find(_key); it != _sprites.end()) it->second.lastUsed = _frame;
    return;
  }
  auto [it, added] = _sprites.try_emplace(_key);
  CachedSprite& entry = it->second;
  const bool seenBefore = !added && entry.lastUsed < _frame;
  entry.lastUsed = _frame;
  // Its look: whether it was drawn in the frame before under another key (it moves, scales or
  // fades), or appears smaller than its size (it grows in).
  const std::size_t drawnAs = std::hash<std::string>{}(_key);
  const SDL_Color c = ToSdl(tint);
  char colour[16];
  std::snprintf(colour, sizeof colour, "%02x%02x%02x", c.r, c.g, c.b);
  _key.assign(sprite.name);
  _key += '\x1e';
  _key += std::to_string(box.x) + ',' + std::to_string(box.y) + ',' + std::to_string(box.width) + ',' +
          std::to_string(box.height) + ',' + colour;
  auto [lookAt, newLook] = _looks.try_emplace(_key);
  SpriteLook& look = lookAt->second;
  if (newLook || look.picture.lastUsed < _frame) {
    const bool drawnLastFrame = !newLook && look.picture.lastUsed == _frame - 1;
    look.moving = drawnLastFrame ? look.drawnAs != drawnAs : m.a < 1 || m.d < 1;
    look.drawnAs = drawnAs;
    look.picture.lastUsed = _frame;
  }
  if (!entry.texture && !entry.plain && seenBefore && !look.moving) BuildSprite(entry, sprite, m, box, tint, originX, originY);
  if (!entry.texture) {
    if (!look.moving || !DrawMoving(look, sprite, m, box, tint)) Painter::DrawSprite(sprite, m, box, tint);
    return;
  }
  Copy(entry, originX, originY);
}

bool SdlPainter::DrawMoving(SpriteLook& look, const Sprite& sprite, const Affine& m, const Rect& box, Color tint) {
  CachedSprite& picture = look.picture;
  if (picture.plain) return false;
  if (!picture.texture || look.scaleX < m.a * 0.999f || look.scaleY < m.d * 0.999f) {
    if (picture.texture) {
      SDL_DestroyTexture(picture.texture);
      _spriteBytes -= 4L * picture.width * picture.height;
      picture.texture = nullptr;
    }
    // Unfaded (it is faded as a whole when drawn), at its box's own size or the larger one asked for.
    const Affine at{std::max(m.a, 1.0f), 0, 0, std::max(m.d, 1.0f), m.tx, m.ty};
    const Vec2 corner = CanvasToPixel({at.tx, at.ty});
    const int originX = static_cast<int>(std::floor(corner.x)), originY = static_cast<int>(std::floor(corner.y));
    BuildSprite(picture, sprite, at, box, tint.WithAlpha(1), originX, originY);
    if (!picture.texture) return false;
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    const Affine toBox = at.Inverse();
    const Vec2 topLeft = toBox.Apply(PixelToCanvas(
        {static_cast<float>(originX + picture.x), static_cast<float>(originY + picture.y)}));
    const Vec2 bottomRight = toBox.Apply(PixelToCanvas({static_cast<float>(originX + picture.x + picture.width),
                                                        static_cast<float>(originY + picture.y + picture.height)}));
    look.local = {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    look.scaleX = at.a;
    look.scaleY = at.d;
  }
  FlushGeometry();
  const Vec2 topLeft = CanvasToPixel(m.Apply({look.local.x, look.local.y + look.local.height}));
  const Vec2 bottomRight = CanvasToPixel(m.Apply({look.local.x + look.local.width, look.local.y}));
  const SDL_Rect at = Rounded(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
  SDL_SetTextureAlphaMod(picture.texture, ToSdl(tint).a);
  SDL_RenderCopy(_renderer, picture.texture, nullptr, &at);
  return true;
}

void SdlPainter::Copy(const CachedSprite& entry, int originX, int originY) {
  FlushGeometry();
  const SDL_Rect solid{entry.solid.x, entry.solid.y, entry.solid.w, entry.solid.h};
  if (solid.w <= 0) {
    const SDL_Rect at{originX + entry.x, originY + entry.y, entry.width, entry.height};
    SDL_RenderCopy(_renderer, entry.texture, nullptr, &at);
    return;
  }
  // The opaque middle is copied without blending (a background is mostly that), the rim blended.
  auto copy = [&](const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Rect at{originX + entry.x + part.x, originY + entry.y + part.y, part.w, part.h};
    SDL_RenderCopy(_renderer, entry.texture, &part, &at);
  };
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
  copy(solid);
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  copy({0, 0, entry.width, solid.y});
  copy({0, solid.y + solid.h, entry.width, entry.height - solid.y - solid.h});
  copy({0, solid.y, solid.x, solid.h});
  copy({solid.x + solid.w, solid.y, entry.width - solid.x - solid.w, solid.h});
}

void SdlPainter::BuildSprite(CachedSprite& entry, const Sprite& sprite, const Affine& m, const Rect& box, Color tint,
                             int originX, int originY) {
  BoundsPainter bounds(pixelSize());
  bounds.Painter::DrawSprite(sprite, m, box, tint);
  if (bounds.empty()) return;
  // A plain rectangle is filled as fast as its texture would be copied: not worth its pixels.
  entry.plain = bounds.plain();
  if (entry.plain) return;
  // One pixel more on every side than the drawing reaches (smoothed edges).
  const Vec2 topLeft = CanvasToPixel({bounds.min().x, bounds.max().y});
  const Vec2 bottomRight = CanvasToPixel({bounds.max().x, bounds.min().y});
  const int x0 = static_cast<int>(std::floor(topLeft.x)) - 1, y0 = static_cast<int>(std::floor(topLeft.y)) - 1;
  const int x1 = static_cast<int>(std::ceil(bottomRight.x)) + 1, y1 = static_cast<int>(std::ceil(bottomRight.y)) + 1;
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0 || w > kLargestSpritePixels || h > kLargestSpritePixels) return;
  MakeRoom(4L * w * h);
  // A software renderer's texture is a surface the sprite is drawn into in place; another
  // renderer's is made from a surface drawn first (two copies while it is built).
  SDL_Texture* texture = nullptr;
  SDL_Surface* surface = nullptr;
  if (_software) {
    texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(h));
      surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    }
  } else {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer) {
    // The same drawing as straight onto the frame, only moved by whole pixels.
    SdlPainter local(renderer, _fonts);
    local._scale = _scale;
    local._offset = _offset;
    local._shift = {static_cast<float>(x0), static_cast<float>(y0)};
    local._px->viewport = {0, 0, w, h};
    local.ApplyClip();
    local.Painter::DrawSprite(sprite, m, box, tint);
    local.FlushGeometry();
    SDL_RenderFlush(renderer);
    // The sprite's own box, a pixel in from its edges: opaque for backgrounds and plain faces.
    const Vec2 inTopLeft = local.CanvasToPixel(m.Apply({box.x, box.y + box.height}));
    const Vec2 inBottomRight = local.CanvasToPixel(m.Apply({box.x + box.width, box.y}));
    SDL_Rect inner{static_cast<int>(std::ceil(inTopLeft.x)) + 1, static_cast<int>(std::ceil(inTopLeft.y)) + 1, 0, 0};
    inner.w = static_cast<int>(std::floor(inBottomRight.x)) - 1 - inner.x;
    inner.h = static_cast<int>(std::floor(inBottomRight.y)) - 1 - inner.y;
    inner = Intersect(inner, {0, 0, w, h});
    Solidify(surface, inner);
    Unpremultiply(surface);
    if (Opaque(surface, inner)) entry.solid = {inner.x, inner.y, inner.w, inner.h};
    if (texture) {
      SDL_UnlockTexture(texture);
      entry.texture = std::exchange(texture, nullptr);
    } else {
      entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    }
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      entry.x = x0 - originX;
      entry.y = y0 - originY;
      entry.width = w;
      entry.height = h;
      _spriteBytes += 4L * w * h;
    }
    local.ForgetTextures();
    SDL_DestroyRenderer(renderer);
  }
  if (surface) SDL_FreeSurface(surface);
  if (texture) SDL_DestroyTexture(texture);  // not built
}

// Returns white quarter-disc tiles for a radius in pixels, building them on first use. A tile that
// could not be created stays null in the cache, and the caller skips it.
const std::array<SDL_Texture*, 4>& SdlPainter::Corners(int radius) {
  if (auto it = _corners.find(radius); it != _corners.end()) return it->second;
  if (_corners.size() > 128) ForgetTextures();  // a window dragged through many sizes
  // Coverage of the top-left quarter of a disc centred on the tile's bottom-right corner, 4 × 4
  // samples a pixel; the other corners are its mirror images.
  std::vector<Uint8> cover(radius * radius);
  const float r2 = static_cast<float>(radius) * radius;
  for (int y = 0; y < radius; ++y)
    for (int x = 0; x < radius; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Distances run from the sample point to the tile's bottom-right corner. For radius 1,
          // 13 of the 16 samples lie inside.
          float dx = radius - (x + (sx + 0.5f) / 4), dy = radius - (y + (sy + 0.5f) / 4);
          inside += dx * dx + dy * dy <= r2;
        }
      // Adding 8 rounds to the nearest value: 13 samples give (3315 + 8) / 16 = 207, and all 16
      // give 255.
      cover[y * radius + x] = static_cast<Uint8>((inside * 255 + 8) / 16);
    }
  std::array<SDL_Texture*, 4> set{};
  SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int corner = 0; tile && corner < 4; ++corner) {  // top-left, top-right, bottom-left, bottom-right
    auto* px = static_cast<Uint32*>(tile->pixels);
    for (int y = 0; y < radius; ++y)
      for (int x = 0; x < radius; ++x) {
        // Bit 0 of the corner number mirrors x and bit 1 mirrors y, so one coverage table serves
        // all four tiles.
        int cx = corner & 1 ? radius - 1 - x : x, cy = corner & 2 ? radius - 1 - y : y;
        // Coverage goes into alpha over pure white, so the colour modulation at draw time yields
        // exactly the wanted tint.
        px[y * (tile->pitch / 4) + x] = (static_cast<Uint32>(cover[cy * radius + cx]) << 24) | 0x00FFFFFFu;
      }
    set[corner] = SDL_CreateTextureFromSurface(_renderer, tile);
    if (set[corner]) SDL_SetTextureBlendMode(set[corner], SDL_BLENDMODE_BLEND);
  }
  if (tile) SDL_FreeSurface(tile);
  return _corners.emplace(radius, set).first->second;
}


void SdlPainter::FillRoundedRect(const Rect& r, float radius, Color c) {
  Call call(*this);
  if (call.counted()) _walk.hash.FillRoundedRect(r, radius, c);
  if (!call.draws()) return;
  const SDL_Rect& clip = _px->clip();
  const SDL_Color col = ToSdl(c);
  const SDL_Rect box = ToPixels(*this, r);
  if (col.a == 0 || box.w <= 0 || box.h <= 0 || clip.w == 0 || clip.h == 0) return;
  int rp = static_cast<int>(std::lround(std::min({radius, r.width / 2, r.height / 2}) * _scale));
  rp = std::min({rp, box.w / 2, box.h / 2});
  if (rp >= 1) {
    const auto& corners = Corners(rp);
    const SDL_Rect at[4] = {{box.x, box.y, rp, rp},
                            {box.x + box.w - rp, box.y, rp, rp},
                            {box.x, box.y + box.h - rp, rp, rp},
                            {box.x + box.w - rp, box.y + box.h - rp, rp, rp}};
    for (int i = 0; i < 4; ++i) {
      if (!corners[i]) continue;
      SDL_SetTextureColorMod(corners[i], col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(corners[i], col.a);
      SDL_RenderCopy(_renderer, corners[i], nullptr, &at[i]);
    }
  }
  FillPixels(_renderer, {box.x + rp, box.y, box.w - 2 * rp, box.h}, col);
  FillPixels(_renderer, {box.x, box.y + rp, rp, box.h - 2 * rp}, col);
  FillPixels(_renderer, {box.x + box.w - rp, box.y + rp, rp, box.h - 2 * rp}, col);
}

void SdlPainter::FillCircle(Vec2 center, float radius, Color c, int segments) {
  Call call(*this);
  if (call.counted()) _walk.hash.FillCircle(center, radius, c, segments);
  if (!call.draws()) return;
  FillRoundedRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, c);
}

void SdlPainter::BeginFrame(int width, int height, Color clear, bool clearCanvas) {
  Fit(width, height);
  _px->clips.clear();
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (!clearCanvas) {
    ApplyClip();
    return;
  }
  // The bars around a letterboxed canvas take its colour: on a phone whose screen is taller than
  // the canvas they read as more sea, not as a black frame.
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
  if (_px->viewport.x > 0 || _px->viewport.y > 0 || _px->viewport.w < width || _px->viewport.h < height)
    SDL_RenderClear(_renderer);
  else
    SDL_RenderFillRect(_renderer, &_px->viewport);
  ApplyClip();
}

void SdlPainter::DrawFrame(int width, int height, Color clear, const std::function<void(Painter&)>& scene) {
  if (!_kept.empty() && (_kept.front().width != width || _kept.front().height != height)) ForgetKept(0);
  size_t picture = _kept.size();  // the longest first
  _walk.keepAt = _keepNext.calls;
  _walk.keepPrint = _keepNext.print;
  while (true) {
    _walk.on = true;
    _walk.depth = 0;
    _walk.hash = FingerprintPainter();
    _walk.prints.clear();
    _walk.redraw = false;
    _walk.picture = picture;
    _walk.skip = picture > 0 ? _kept[picture - 1].prints.size() : 0;
    _walk.matched = 0;
    BeginFrame(width, height, clear, _walk.skip == 0);
    scene(*this);
    if (!_walk.redraw && _walk.prints.size() >= _walk.skip) break;
    // The frame left the picture's calls after `matched` of them (or ended before its last): the
    // pictures of more calls go, a shorter one that still matches is tried, and the calls that
    // matched are kept, as they have stood since that picture was taken.
    const size_t matched = _walk.redraw ? _walk.matched : _walk.prints.size();
    _walk.keepAt = matched;
    _walk.keepPrint = matched > 0 ? _kept[picture - 1].prints[matched - 1] : 0;
    while (!_kept.empty() && _kept.back().prints.size() > matched) ForgetKept(_kept.size() - 1);
    picture = _kept.size();
  }
  _walk.on = false;
  // The calls the last two frames began with are kept once the next frame has drawn them.
  const size_t n = std::min(_walk.prints.size(), _lastPrints.size());
  const size_t same = std::mismatch(_walk.prints.begin(), _walk.prints.begin() + n, _lastPrints.begin()).first -
                      _walk.prints.begin();
  const size_t longest = _kept.empty() ? 0 : _kept.back().prints.size();
  _keepNext = {_software && same > longest ? same : 0, same > 0 ? _walk.prints[same - 1] : 0};
  std::swap(_lastPrints, _walk.prints);
  EndFrame();
}

void SdlPainter::Called() {
  _walk.prints.push_back(_walk.hash.fingerprint());
  const size_t n = _walk.prints.size();
  if (_walk.redraw) return;
  if (n <= _walk.skip) {
    if (_walk.prints.back() != _kept[_walk.picture - 1].prints[n - 1]) {
      _walk.redraw = true;
      _walk.matched = n - 1;
      return;
    }
    if (n == _walk.skip) ShowKept(_kept[_walk.picture - 1]);
    return;
  }
  if (n == _walk.keepAt && _walk.prints.back() == _walk.keepPrint) Keep();
}

void SdlPainter::ShowKept(const KeptStart& picture) {
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderCopy(_renderer, picture.texture, nullptr, nullptr);
  ApplyClip();
}

long SdlPainter::keptBytes() const {
  long bytes = 0;
  for (const KeptStart& k : _kept) bytes += 4L * k.width * k.height;
  return bytes;
}

void SdlPainter::Keep() {
  KeptStart picture;
  if (SDL_GetRendererOutputSize(_renderer, &picture.width, &picture.height) != 0) return;
  // Two at most: the shortest, which a change early in the frame still finds, and this one.
  while (_kept.size() > 1) ForgetKept(_kept.size() - 1);
  MakeRoom(4L * picture.width * picture.height);
  picture.texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height);
  if (!picture.texture) return;
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
  void* pixels = nullptr;
  int pitch = 0;
  bool read = SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0;
  if (read) {
    read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(picture.texture);
  }
  if (!read) {
    SDL_DestroyTexture(picture.texture);
    return;
  }
  picture.prints = _walk.prints;
  _kept.push_back(std::move(picture));
}

void SdlPainter::ForgetKept(size_t from) {
  while (_kept.size() > from) {
    SDL_DestroyTexture(_kept.back().texture);
    _kept.pop_back();
  }
}

void SdlPainter::EndFrame() {
  ++_frame;
  if (_frame % 30 != 0) return;
  ForgetSpritesIf([this](long lastUsed) { return _frame - lastUsed > kTextIdleFrames; });
  for (auto it = _texts.begin(); it != _texts.end();) {
    if (_frame - it->second.lastUsed > kTextIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _texts.erase(it);
    } else {
      ++it;
    }
  }
}


void SdlPainter::ApplyClip() {
  const SDL_Rect& clip = _px->clip();
  SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlPainter::PushClip(const Rect& box) {
  Call call(*this);  // drawn or not, the clip is the next calls' own
  if (call.counted()) _walk.hash.PushClip(box);
  _px->clips.push_back(Intersect(ToPixels(*this, box), _px->clip()));
  ApplyClip();
}

void SdlPainter::PopClip() {
  Call call(*this);
  if (call.counted()) _walk.hash.PopClip();
  if (!_px->clips.empty()) _px->clips.pop_back();
  ApplyClip();
}

void SdlPainter::FillTriangles(const std::vector<Vertex>& vertices) {
  Call call(*this);
  if (call.counted()) _walk.hash.FillTriangles(vertices);
  if (!call.draws()) return;
  const SDL_Rect& clip = _px->clip();
  const size_t count = vertices.size() / 3 * 3;
  if (count == 0 || clip.w == 0 || clip.h == 0) return;
  _px->converted.resize(count);
  for (size_t i = 0; i < count; ++i) {
    Vec2 p = CanvasToPixel(vertices[i].position);
    _px->converted[i] = {{p.x, p.y}, ToSdl(vertices[i].color), {0, 0}};
  }
  // Pairs of triangles that make an even-coloured upright rectangle become rectangle fills, which
  // a software renderer does at memory speed; the rest goes through SDL_RenderGeometry in order.
  _px->vertices.clear();
  for (size_t i = 0; i < count;) {
    SDL_Rect box;
    if (i + 6 <= count && AsRect(&_px->converted[i], box, _software)) {
      FlushGeometry();
      FillPixels(_renderer, box, _px->converted[i].color);
      i += 6;
      continue;
    }
    _px->vertices.insert(_px->vertices.end(), &_px->converted[i], &_px->converted[i] + 3);
    i += 3;
  }
  FlushGeometry();
}

void SdlPainter::FlushGeometry() {
  if (_px->vertices.empty()) return;
  bool opaque = true;
  // One translucent vertex turns blending on for the whole batch.
  for (auto& v : _px->vertices) opaque = opaque && v.color.a == 255;
  // Opaque shapes skip blending: the software renderer then just fills.
  SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_renderer, nullptr, _px->vertices.data(), static_cast<int>(_px->vertices.size()), nullptr, 0);
  _px->vertices.clear();
}

// Renders each line separately in white, merges them into one block and uploads it as a texture.
// Blank text yields no texture, but DrawText caches that result too, so it is not laid out again
// every frame.
SdlPainter::CachedText SdlPainter::Build(const std::string& utf8, const TextStyle& style, int pixelSize,
                                         float wrapWidth) {
  // Lines are broken with the canvas-size font (as the metrics measured them), drawn at pixel size.
  auto lines = _fonts->Layout(utf8, style.fontSize, style.bold, wrapWidth);
  TTF_Font* font = _fonts->Get(pixelSize, style.bold);
  std::vector<SDL_Surface*> rendered(lines.size(), nullptr);
  int width = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line has no surface, but still counts in the height and in the position of later
    // lines.
    if (lines[i].end <= lines[i].begin) continue;
    std::string line = utf8.substr(lines[i].begin, lines[i].end - lines[i].begin);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    // The merge below reads coverage from the top byte of 32-bit pixels, so other formats are
    // converted first.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(s);
      s = converted;
    }
    rendered[i] = s;
    if (s) width = std::max(width, s->w);
  }
  CachedText out;
  const float skip = TTF_FontLineSkip(font) * style.lineSpacing;
  // The last line needs its full height and the others only their skip. With height 40, skip 44
  // and three lines, that is 40 + 88 = 128.
  const int height = TTF_FontHeight(font) + static_cast<int>(std::ceil(skip * (lines.size() - 1)));
  SDL_Surface* block = width > 0 && height > 0
                           ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                           : nullptr;
  if (block) {
    // Lines may overlap (tight spacing): keep the stronger coverage instead of blending twice.
    auto* dst = static_cast<Uint32*>(block->pixels);
    const int dstPitch = block->pitch / 4;
    // Starts fully transparent but white, so only alpha has to be merged.
    std::fill(dst, dst + dstPitch * height, 0x00FFFFFFu);
    for (size_t i = 0; i < rendered.size(); ++i) {
      SDL_Surface* s = rendered[i];
      if (!s) continue;
      // Each position is rounded from the exact product, so errors do not add up: with a skip of
      // 44.4, line index 3 starts at 133, not 132.
      const int x0 = Aligned(style.hAlign, width, s->w), y0 = static_cast<int>(std::lround(skip * i));
      const auto* src = static_cast<const Uint32*>(s->pixels);
      const int srcPitch = s->pitch / 4;
      for (int y = 0; y < s->h; ++y) {
        if (y0 + y < 0 || y0 + y >= height) continue;
        Uint32* row = dst + (y0 + y) * dstPitch + x0;
        for (int x = 0; x < s->w && x0 + x < width; ++x) {
          Uint32 a = src[y * srcPitch + x] >> 24;
          if (a > (row[x] >> 24)) row[x] = (a << 24) | 0x00FFFFFFu;
        }
      }
    }
    out.texture = SDL_CreateTextureFromSurface(_renderer, block);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    out.width = width;
    out.height = height;
    SDL_FreeSurface(block);
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
  return out;
}

void SdlPainter::TextKey(const std::string& utf8, const TextStyle& style, int pixelSize, float wrapWidth) {
  _key.assign(utf8);
  _key += '\x1f';
  _key += std::to_string(pixelSize) + ',' + std::to_string(style.fontSize) + ',' +
          std::to_string(std::lround(wrapWidth * 4)) + ',' + std::to_string(static_cast<int>(style.hAlign)) +
          (style.bold ? ",b," : ",r,") + std::to_string(std::lround(style.lineSpacing * 100));
}

void SdlPainter::DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) {
  Call call(*this);
  if (call.counted()) _walk.hash.DrawText(utf8, box, style, scale);
  const SDL_Rect& clip = _px->clip();
  if (utf8.empty() || style.color.a <= 0 || scale <= 0 || clip.w == 0 || clip.h == 0) return;
  const int pixelSize = static_cast<int>(std::lround(style.fontSize * scale * _scale));
  if (pixelSize < 2) return;
  const float wrapWidth = style.wrap ? box.width / scale : 0;
  // Colour and alpha are applied when drawing, so fades and colour changes reuse the texture.
  TextKey(utf8, style, pixelSize, wrapWidth);
  auto it = _texts.find(_key);
  if (!call.draws()) {
    if (it != _texts.end()) it->second.lastUsed = _frame;  // under the kept picture, still in use
    return;
  }
  // A label drawn smaller than its size for the first time (a card or page growing or shrinking)
  // is its full-size texture scaled down, which it will show once it stands; the size is built
  // only if it is drawn at it again in a later frame.
  float drawnScale = 1;
  const int fullSize = static_cast<int>(std::lround(style.fontSize * _scale));
  if (it == _texts.end() && scale < 1 && fullSize > pixelSize) {
    _texts.emplace(_key, CachedText{.lastUsed = _frame, .asked = true});
    TextKey(utf8, style, fullSize, wrapWidth);
    it = _texts.find(_key);
    if (it == _texts.end()) it = _texts.emplace(_key, Build(utf8, style, fullSize, wrapWidth)).first;
    drawnScale = static_cast<float>(pixelSize) / fullSize;
  } else if (it == _texts.end()) {
    it = _texts.emplace(_key, Build(utf8, style, pixelSize, wrapWidth)).first;
  } else if (it->second.asked && it->second.lastUsed < _frame) {
    it->second = Build(utf8, style, pixelSize, wrapWidth);
  } else if (it->second.asked) {
    return;  // asked for twice in one frame: drawn scaled the first time only
  }
  CachedText& text = it->second;
  text.lastUsed = _frame;
  if (!text.texture) return;
  const SDL_Rect area = ToPixels(*this, box);
  SDL_Color c = ToSdl(style.color);
  SDL_SetTextureColorMod(text.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(text.texture, c.a);
  if (drawnScale == 1) {
    int y = style.vAlign == VAlign::Top      ? area.y
            : style.vAlign == VAlign::Bottom ? area.y + area.h - text.height
                                             : area.y + (area.h - text.height) / 2;
    SDL_Rect dst{area.x + Aligned(style.hAlign, area.w, text.width), y, text.width, text.height};
    SDL_RenderCopy(_renderer, text.texture, nullptr, &dst);
    return;
  }
  const float w = text.width * drawnScale, h = text.height * drawnScale;
  const float x = style.hAlign == HAlign::Left    ? area.x
                  : style.hAlign == HAlign::Right ? area.x + area.w - w
                                                  : area.x + (area.w - w) / 2;
  const float y = style.vAlign == VAlign::Top      ? area.y
                  : style.vAlign == VAlign::Bottom ? area.y + area.h - h
                                                   : area.y + (area.h - h) / 2;
  const SDL_Rect dst = Rounded(x, y, w, h);
  SDL_SetTextureScaleMode(text.texture, SDL_ScaleModeLinear);
  SDL_RenderCopy(_renderer, text.texture, nullptr, &dst);
}

}  // namespace engine
