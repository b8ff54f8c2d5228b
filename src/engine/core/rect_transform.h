// The rectangle every node carries: anchors and pivot relative to the parent's rectangle, local
// position/rotation/scale, and the world (canvas) corners derived from them.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class Node;

// The reference canvas every scene is laid out in; the backends scale it to the window.
struct Canvas {
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;
  static Rect Bounds() { return {0, 0, kWidth, kHeight}; }
};

class RectTransform {
 public:
  explicit RectTransform(Node* owner) : _owner(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles{};  // degrees; only z turns the drawing
  float localZ = 0;

  // The rectangle in this node's own space, relative to its pivot.
  Rect rect() const;
  // Pivot position in the parent's space (anchors resolved), with localZ as z.
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  // Anchors to the parent's corners with zero offsets: covers the parent exactly.
  void Stretch();
  // Fixed size at an anchor point (anchorMin = anchorMax = anchor), pivot at the same point.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);

  Affine LocalToParent() const;
  Affine LocalToWorld() const;
  // Bottom-left, top-left, top-right, bottom-right in canvas space (y up).
  std::array<Vec2, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
  // Uniform scale of the whole chain (x axis), for sizing text and outlines.
  float WorldScale() const;

 private:
  Rect ParentRect() const;
  Node* _owner;
};

}  // namespace engine
