// The look of the store-channel and advert pages: the game's nautical palette and the few pieces
// those pages are made of (sea background, dimmed cover, parchment panel, label, button), all in
// 1080 × 1920 canvas units. Used by the page builders of this folder and of src/ads.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/widgets/graphic.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace look {

inline constexpr engine::Color kDeepSea = engine::Color::Hex(0x0B2545);
inline constexpr engine::Color kSea = engine::Color::Hex(0x1B4F7A);
inline constexpr engine::Color kAbyss = engine::Color::Hex(0x081A33);
inline constexpr engine::Color kParchment = engine::Color::Hex(0xEAD7B1);
inline constexpr engine::Color kParchmentLight = engine::Color::Hex(0xF4E4C1);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2A1A);
inline constexpr engine::Color kAccent = engine::Color::Hex(0xE0872F);
inline constexpr engine::Color kAccentText = engine::Color::Hex(0xFFF7E8);
inline constexpr engine::Color kMist = engine::Color::Hex(0xD6E6F2);

// The page root: stretched over the canvas, with a stretched "Bg" child that holds the content.
// Returns the Bg node.
engine::Node* AddPageRoot(engine::Node* root);
// Full-screen sea gradient (a page of its own) or a dimmed cover over the pages beneath.
void AddSeaBackground(engine::Node* bg);
void AddDimCover(engine::Node* bg);
// A rounded parchment panel centred at `center` (canvas units from the parent's centre).
engine::Node* AddPanel(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size);
engine::Text* AddLabel(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Color color, engine::Vec2 center, engine::Vec2 size);
// A rounded button: warm accent for the main action, deep blue for the other.
engine::Button* AddButton(engine::Node* parent, const std::string& name, const std::string& label, bool primary,
                          engine::Vec2 center, engine::Vec2 size);
// The agreement tick box, empty and ticked.
engine::Sprite TickBoxSprite(bool ticked);

}  // namespace look
