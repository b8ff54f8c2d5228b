// FingerprintPainter: draws nothing and folds every drawing call into one 64-bit hash. Two frames
// with the same fingerprint look the same, so the window shows a frame only when it changed.
#pragma once

#include <cstdint>

#include "engine/widgets/painter.h"

namespace engine {

class FingerprintPainter final : public Painter {
 public:
  void FillTriangles(const std::vector<Vertex>& vertices) override;
  void DrawText(const std::string& utf8, const Rect& box, const TextStyle& style, float scale) override;
  void PushClip(const Rect& box) override;
  void PopClip() override;
  // Hashed by their parameters: cheaper than building their triangles.
  void FillRoundedRect(const Rect& r, float radius, Color c) override;
  void FillCircle(Vec2 center, float radius, Color c, int segments = 40) override;
  // A named sprite by its name, box, place and tint (a name names its picture); unnamed ones by
  // what they draw.
  void DrawSprite(const Sprite& sprite, const Affine& toCanvas, const Rect& box, Color tint) override;

  std::uint64_t fingerprint() const { return _hash; }

 private:
  void Mix(const void* bytes, std::size_t size);
  template <typename T>
  void MixValue(const T& v) { Mix(&v, sizeof v); }

  std::uint64_t _hash = 0xcbf29ce484222325ull;
};

}  // namespace engine
