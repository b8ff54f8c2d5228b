/*
 * Fills a node's rectangle with its tinted colour, tests canvas points against it, and keeps the
 * table of sprites that Register fills, Find reads and a reset empties.
 */
#include "engine/widgets/graphic.h"

#include <map>

#include "engine/core/globals.h"
#include "engine/core/node.h"

namespace engine {

Color Graphic::DrawColor(float alpha) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

void Graphic::Draw(Painter& painter, float alpha) {
  Color c = DrawColor(alpha);
  if (c.a >= kMinVisibleAlpha) painter.FillQuad(node()->rect().GetWorldCorners(), c);
}

bool Graphic::Contains(Vec2 canvasPoint) const {
  const RectTransform& rt = node()->rect();
  return rt.rect().Contains(rt.LocalToWorld().Inverse().Apply(canvasPoint));
}

namespace {
std::map<std::string, Sprite, std::less<>>& Registry() {
  static std::map<std::string, Sprite, std::less<>> sprites;
  return sprites;
}
const bool g_joinsReset = Globals::OnReset([] { Registry().clear(); });
}  // namespace

void Sprites::Register(Sprite sprite) {
  std::string name = sprite.name;
  Registry()[name] = std::move(sprite);
}

// The pointer leads into the map, so it outlives later registrations; registering the same name
// again changes the sprite behind it, and clearing the map ends it.
const Sprite* Sprites::Find(const std::string& name) {
  auto& sprites = Registry();
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : &it->second;
}

}  // namespace engine
