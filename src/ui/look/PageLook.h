// The game's look: its one nautical palette and the pieces every page layout is made of (page root,
// sea background, dimming veil, parchment panel, label, buttons, slider, tick box), all in
// 1080 × 1920 canvas units with positions measured from the parent's centre.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/widgets/graphic.h"

namespace engine {
class Button;
class Node;
class Slider;
}  // namespace engine

namespace look {

inline constexpr engine::Color kNight = engine::Color::Hex(0x040C1A);  // veils over the pages beneath
inline constexpr engine::Color kAbyss = engine::Color::Hex(0x081A33);
inline constexpr engine::Color kNavy = engine::Color::Hex(0x13315C);  // panel headers, tips
inline constexpr engine::Color kSea = engine::Color::Hex(0x1B4F7A);
inline constexpr engine::Color kMist = engine::Color::Hex(0xD6E6F2);  // quiet text on the sea
inline constexpr engine::Color kParchment = engine::Color::Hex(0xEAD7B1);
inline constexpr engine::Color kParchmentLight = engine::Color::Hex(0xF4E4C1);  // light text on blue
inline constexpr engine::Color kRim = engine::Color::Hex(0x8A6A43);             // panel edges, slider tracks
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2A1A);
inline constexpr engine::Color kMutedInk = engine::Color::Hex(0x5E5040);  // secondary text on parchment (5.5 : 1)
inline constexpr engine::Color kAccent = engine::Color::Hex(0xE0872F);
inline constexpr engine::Color kFocusRing = engine::Color::Hex(0x7FE3FF);  // the keyboard focus
// The accent for text on parchment: the bright accent reads at under 2 : 1 there, this at 5.2 : 1.
inline constexpr engine::Color kAccentInk = engine::Color::Hex(0x8A4212);
// Text and marks on the accent: dark, since light text reads at only 2.6 : 1 there (this at 6 : 1).
inline constexpr engine::Color kAccentText = engine::Color::Hex(0x2A1A0C);

// The three attributes, wherever a picture stands for one: the card faces and the skill badges.
inline constexpr engine::Color kSuppliesColor = engine::Color::Hex(0xC98A2B);
inline constexpr engine::Color kHealthColor = engine::Color::Hex(0xC2453B);
inline constexpr engine::Color kPhysiqueColor = engine::Color::Hex(0x3E8E4F);

inline constexpr float kPanelRadius = 40;  // corners of the parchment, for headers laid over it

// The page root: stretched over the canvas, with a stretched "Bg" child that holds the content.
// Returns the Bg node.
engine::Node* AddPageRoot(engine::Node* root);
// Full-screen sea gradient (a page of its own).
void AddSeaBackground(engine::Node* bg);
// A veil that dims whatever lies beneath. The image stays white and the veil's own alpha is in its
// picture, so its colour's alpha can fade the veil in and out.
engine::Image* AddDimCover(engine::Node* bg);
// A rounded parchment panel centred at `center`; its rim lies just outside `size`.
engine::Node* AddPanel(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size);
engine::Text* AddLabel(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Color color, engine::Vec2 center, engine::Vec2 size);
// A rounded button: warm accent for the main action, deep blue for the other. Its text is the
// "Label" child.
engine::Button* AddButton(engine::Node* parent, const std::string& name, const std::string& label, bool primary,
                          engine::Vec2 center, engine::Vec2 size, int fontSize = 52);
// A text link: bold accent words on a clear face that takes the taps. Its text is the "Label" child.
engine::Button* AddLink(engine::Node* parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vec2 center, engine::Vec2 size);
// A round accent button with a cross.
engine::Button* AddCloseButton(engine::Node* parent, const std::string& name, engine::Vec2 center, float diameter);
// A horizontal slider from 0 to 1: `size` is the track; the accent fill and the finger-sized knob
// follow the value.
engine::Slider* AddSlider(engine::Node* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size);
// The high-contrast theme: darker blues, inks and accent, lighter paper and text, for every page at
// once (drawing maps the palette's colours; the layouts keep theirs).
void SetHighContrast(bool on);
bool HighContrast();
// What the high-contrast theme draws for a colour (the colour itself when it is not the palette's).
engine::Color HighContrastColour(engine::Color c);

// Gives a control at least the finger-sized hit area (122 × 122 canvas units) around its middle:
// an invisible "Hit" child under its art takes the taps its art is too small for.
void EnsureTapArea(engine::Node* control);

// `text` darkened as far as it takes to stand out from `behind` by `ratio` (contrast of relative
// luminance, as the accessibility guidelines measure it); a colour that already does is kept.
engine::Color Legible(engine::Color text, engine::Color behind, float ratio);

// A colour written as "#RRGGBB" (the texts' colours the rules choose).
engine::Color HexColor(const std::string& text);
// The label draws at the largest size from `largest` (times the player's text size) down to
// `smallest` at which its text fits its rectangle, so a long text shrinks instead of spilling out.
void FitText(engine::Text* label, int largest, int smallest);
// The agreement tick box, empty and ticked.
engine::Sprite TickBoxSprite(bool ticked);

}  // namespace look
