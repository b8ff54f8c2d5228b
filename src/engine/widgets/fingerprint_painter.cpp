#include "engine/widgets/fingerprint_painter.h"

#include <cstring>

#include "engine/widgets/graphic.h"

namespace engine {

namespace {

// A tag per call kind, so a rectangle and a circle with equal numbers still differ.
enum class Call : unsigned char { Triangles = 1, Text, Clip, Unclip, RoundedRect, Circle, Sprite };

}  // namespace

// Eight bytes at a time: a frame folds tens of thousands of vertices into it on every tick.
void FingerprintPainter::Mix(const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  auto fold = [this](std::uint64_t word) {
    _hash = (_hash ^ word) * 0x9E3779B97F4A7C15ull;
    _hash ^= _hash >> 29;
  };
  for (; size >= 8; p += 8, size -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    fold(word);
  }
  std::uint64_t tail = size;  // the length keeps "ab" + "c" apart from "a" + "bc"
  for (std::size_t i = 0; i < size; ++i) tail = (tail << 8) | p[i];
  fold(tail);
}

void FingerprintPainter::FillTriangles(const std::vector<Vertex>& vertices) {
  static_assert(sizeof(Vertex) == 6 * sizeof(float), "a vertex is hashed as its bytes: no padding");
  MixValue(Call::Triangles);
  MixValue(vertices.size());
  Mix(vertices.data(), vertices.size() * sizeof(Vertex));
}

void FingerprintPainter::DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) {
  MixValue(Call::Text);
  MixValue(utf8.size());
  Mix(utf8.data(), utf8.size());
  MixValue(box);
  MixValue(style.fontSize);
  MixValue(style.color);
  MixValue(style.hAlign);
  MixValue(style.vAlign);
  MixValue(style.wrap);
  MixValue(style.bold);
  MixValue(style.lineSpacing);
  MixValue(scale);
}

void FingerprintPainter::PushClip(const Rect& box) {
  MixValue(Call::Clip);
  MixValue(box);
}

void FingerprintPainter::PopClip() { MixValue(Call::Unclip); }

void FingerprintPainter::DrawSprite(const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint) {
  if (sprite.name.empty()) {
    Painter::DrawSprite(sprite, toCanvas, box, tint);
    return;
  }
  MixValue(Call::Sprite);
  MixValue(sprite.name.size());
  Mix(sprite.name.data(), sprite.name.size());
  MixValue(toCanvas);
  MixValue(box);
  MixValue(tint);
}

void FingerprintPainter::FillRoundedRect(const Rect& r, float radius, Color c) {
  MixValue(Call::RoundedRect);
  MixValue(r);
  MixValue(radius);
  MixValue(c);
}

void FingerprintPainter::FillCircle(Vec2 center, float radius, Color c, int segments) {
  MixValue(Call::Circle);
  MixValue(center);
  MixValue(radius);
  MixValue(c);
  MixValue(segments);
}

}  // namespace engine
