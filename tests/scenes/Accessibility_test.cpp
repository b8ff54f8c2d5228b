// What a player who needs larger text, bigger targets or calmer screens meets on every screen: each
// control a finger can hit, each text inside its box at every text size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/backend/sdl/offscreen_backend.h"
#include "engine/core/scene.h"
#include "engine/platform/announcer.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/tap_targets.h"
#include "engine/widgets/ui_system.h"
#include "game/GameController.h"
#include "game/rules/policy/CarefulPolicy.h"
#include "game/游戏界面.h"
#include "game/选择天赋.h"
#include "startup/StartInitSequence.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "startup/pages/InfoAgree.h"
#include "support/CleanStateTest.h"

using test_support::GameHarness;
using test_support::HarnessOptions;

namespace {

// Drives a real game through its screens with a harness and checks what is on them. The fixture
// owns one GameHarness per test, and Launch must bring it from the terms page to home before
// anything on the home screen can be clicked. The screen walks call a local stop function at each
// screen, which collects findings in a string that is compared with the empty string at the end,
// so one run reports every screen. The free functions below measure tap sizes, contrast and
// overflow from the live node tree and from offscreen frames.
class Accessibility : public test_support::CleanStateTest {
 protected:
  // The fixed seed keeps the draws the same from run to run, offscreen gives the tests frames
  // whose pixels they can read, and throughStartup puts the terms page in front, which Launch
  // expects to find.
  Accessibility()
      : game(HarnessOptions{.seed = 5, .presentationSpeed = 20, .offscreen = true, .throughStartup = true}) {}
  // Through the terms page of a first launch to the home screen.
  void Launch() {
    InfoAgree* agreement = game.startup()->_infoAgree;
    // Showing alone is not enough: the page counts as ready once its group has faded in to full
    // alpha, and only then is the agree button clicked.
    ASSERT_TRUE(game.TickUntil([&] { return agreement->IsShowing() && agreement->CanvasGroup()->alpha >= 1; }));
    ASSERT_TRUE(game.Click(agreement->_agree->node()));
    ASSERT_TRUE(game.StartupFinished());
    ASSERT_TRUE(game.Settle());
  }
  GameHarness game;
};

TEST_F(Accessibility, EveryControlOfEveryScreenIsBigEnoughForAFinger) {
  Launch();
  std::string small;
  int controls = 0;
  for (const engine::TapTarget& t : engine::TapTargets(game.runtime().scenes())) {
    // Counted before the size check, so the total covers the targets that pass as well as those
    // that fail.
    ++controls;
    // Half a unit of slack absorbs rounding: a side 0.4 short of the minimum passes, a side 0.6
    // short is listed. Both sides must reach it, so a wide but flat control still fails.
    if (t.hit.width + 0.5f >= engine::kMinTapSide && t.hit.height + 0.5f >= engine::kMinTapSide) continue;
    char size[48];
    std::snprintf(size, sizeof size, " %.0f × %.0f\n", t.hit.width, t.hit.height);
    small += t.path + size;
  }
  // Guards against an empty pass: with no targets found, the list of small ones would be empty
  // too.
  EXPECT_GT(controls, 50);
  EXPECT_EQ(small, "") << "tap targets under " << engine::kMinTapSide << " × " << engine::kMinTapSide;
}

// Relative luminance of an 0xAARRGGBB pixel (sRGB), 0 black to 1 white.
double Luminance(std::uint32_t argb) {
  // Takes the low byte of whatever it is given, so the callers shift the channel down and need no
  // mask; the alpha byte is never read. It undoes the sRGB curve before weighting: a channel of
  // 128 is 0.502 encoded but about 0.216 in linear light.
  auto lin = [](std::uint32_t v) {
    const double c = static_cast<double>(v & 0xFF) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(argb >> 16) + 0.7152 * lin(argb >> 8) + 0.0722 * lin(argb);
}

// The order of the arguments does not matter. Equal luminances give 1, black on white gives 1.05 /
// 0.05 = 21, and the added 0.05 keeps a black pixel from dividing by zero.
double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The pixels of a canvas rectangle in the last frame.
std::vector<std::uint32_t> PixelsIn(engine::OffscreenBackend& off, const engine::Rect& r) {
  // The two corners can swap their vertical order when canvas units become pixels, hence the min
  // and max on y below. The far edges are exclusive and pixels outside the frame are dropped, so a
  // rectangle wholly off the frame gives an empty vector that callers must handle.
  const engine::Vec2 a = off.CanvasToPixel(r.min()), b = off.CanvasToPixel(r.max());
  std::vector<std::uint32_t> out;
  for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
      if (x >= 0 && y >= 0 && x < off.width() && y < off.height()) out.push_back(off.PixelAt(x, y));
  return out;
}

// How far the strongest stroke in a label's box stands out from its background (the median).
double StrokeContrast(engine::OffscreenBackend& off, const engine::Text* label) {
  std::vector<double> lum;
  for (std::uint32_t p : PixelsIn(off, label->node()->rect().WorldRect())) lum.push_back(Luminance(p));
  // Zero is below any real ratio, so a label with no pixels in the frame fails the caller's
  // threshold instead of passing unnoticed.
  if (lum.empty()) return 0;
  std::sort(lum.begin(), lum.end());
  // The median is the background only while the strokes and anything else in the box cover less
  // than half of it. Sorting first is what makes the middle element the median.
  const double background = lum[lum.size() / 2];
  double best = 1;
  for (double l : lum) best = std::max(best, ContrastRatio(l, background));
  return best;
}

// The canvas-group alpha a node is drawn with.
float GroupAlpha(const engine::Node* n) {
  // Multiplies the enabled groups from the node itself up to the root, so two nested groups at 0.5
  // give 0.25. A disabled group counts as 1.
  float alpha = 1;
  for (; n; n = n->parent())
    if (auto* g = n->GetComponent<engine::CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
  return alpha;
}

// Whether a scrolling list has the label out of its view.
bool ClippedAway(const engine::Text* t) {
  // Only the vertical extent is compared, and a label that sticks out of the view even in part
  // counts as clipped. Each enabled scroll list above the label is tried, so nested lists work as
  // well.
  const engine::Rect r = t->node()->rect().WorldRect();
  for (const engine::Node* n = t->node()->parent(); n; n = n->parent())
    if (auto* scroll = n->GetComponent<engine::ScrollRect>(); scroll && scroll->enabled()) {
      const engine::Rect view = n->rect().WorldRect();
      if (r.y < view.y || r.y + r.height > view.y + view.height) return true;
    }
  return false;
}

// Where a label's lines lie inside its rectangle (canvas units).
engine::Rect GlyphBox(const engine::Text* t) {
  const engine::Rect r = t->node()->rect().WorldRect();
  engine::TextStyle style = t->style();
  // The style is a copy, and its size is replaced by the size really drawn, so that the
  // measurement follows the current text scale.
  style.fontSize = t->drawnFontSize();
  const float scale = t->node()->rect().WorldScale();
  // Measuring happens in the label's own units and the result is scaled back to canvas units: a
  // wrapped label 400 wide at scale 2 is measured against a width of 200. A width of 0 is passed
  // for a label that does not wrap. The next line caps the box at the rectangle.
  engine::Vec2 size = engine::TextMetrics::Current().Measure(t->text, style, t->wrap ? r.width / scale : 0);
  size = {std::min(size.x * scale, r.width), std::min(size.y * scale, r.height)};
  const float x = t->hAlign == engine::HAlign::Left     ? r.x
                  : t->hAlign == engine::HAlign::Center ? r.x + (r.width - size.x) / 2
                                                        : r.x + r.width - size.x;
  // Canvas y grows upwards, so Bottom starts at r.y and the top case adds the spare height.
  const float y = t->vAlign == engine::VAlign::Bottom   ? r.y
                  : t->vAlign == engine::VAlign::Middle ? r.y + (r.height - size.y) / 2
                                                        : r.y + r.height - size.y;
  return {x, y, size.x, size.y};
}

// Every shown text under `rootPath` that stands out from what is drawn behind it by less than
// 4.5 : 1 (3 : 1 for large text: 24 CSS px, or 18.7 bold, on a 390-px phone) over nine tenths of
// its lines' area, one line each. What is behind is the frame drawn without any text.
std::string LowContrast(GameHarness& game, const std::string& rootPath) {
  engine::OffscreenBackend& off = *game.offscreen();
  const engine::Node* root = game.Find(rootPath);
  if (!root) return rootPath + " missing\n";
  // Texts are collected from all loaded scenes, not just from under the root, because a text of
  // another screen could otherwise be left in the backdrop.
  std::vector<engine::Text*> all;
  for (auto& scene : game.runtime().scenes().loaded())
    for (auto& r : scene->roots()) r->GetComponentsInChildren(all);
  std::vector<engine::Text*> hidden;
  for (engine::Text* t : all)
    if (t->enabled()) {
      t->SetEnabled(false);
      // Remembers only the texts switched off here, so the loop after the render does not enable
      // one that was already disabled.
      hidden.push_back(t);
    }
  off.Render();
  for (engine::Text* t : hidden) t->SetEnabled(true);

  std::string out;
  std::vector<engine::Text*> mine;
  root->GetComponentsInChildren(mine);
  for (const engine::Text* t : mine) {
    const float alpha = t->color.a * GroupAlpha(t->node());
    // Skips what cannot be judged fairly: empty or almost transparent labels, labels in a group
    // that is still fading or dimmed, and labels scrolled out of view.
    if (t->text.empty() || alpha < 0.05f || GroupAlpha(t->node()) < 0.99f || ClippedAway(t)) continue;
    const engine::Color c = engine::UiSystem::colourMap ? engine::UiSystem::colourMap(t->color) : t->color;
    std::vector<double> ratios;
    for (std::uint32_t bg : PixelsIn(off, GlyphBox(t))) {
      // Blends one channel of the text over the backdrop pixel and returns it as 0 to 255. White
      // text at alpha 0.5 over black gives 127.5, which rounds to 128. Faint text is thus judged
      // by the colour it ends up with, not by its nominal one.
      auto channel = [&](float text, int shift) {
        const double b = static_cast<double>((bg >> shift) & 0xFF) / 255;
        return static_cast<std::uint32_t>(std::lround((alpha * text + (1 - alpha) * b) * 255));
      };
      const std::uint32_t drawn = channel(c.r, 16) << 16 | channel(c.g, 8) << 8 | channel(c.b, 0);
      ratios.push_back(ContrastRatio(Luminance(drawn), Luminance(bg)));
    }
    if (ratios.empty()) continue;
    std::sort(ratios.begin(), ratios.end());
    // Ratios are sorted upwards, so this is the tenth-percentile value: with 200 pixels it is
    // ratios[20], and the 20 below it may be worse without failing the label. With fewer than ten
    // pixels it is the lowest ratio.
    const double worst = ratios[ratios.size() / 10];
    const int size = t->drawnFontSize();
    constexpr float kCssPx = 1080.0f / 390;  // canvas units per CSS pixel on the phone
    // With about 2.77 canvas units to a CSS pixel, text is large from size 67, or from 52 when
    // bold.
    const bool large = size >= 24 * kCssPx || (t->bold && size >= 18.66f * kCssPx);
    if (worst >= (large ? 3.0 : 4.5)) continue;
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, " %.2f : 1\n", worst);
    out += t->node()->name + " \"" + t->text.substr(0, 30) + "\"" + ratio;
  }
  return out;
}

// Every label of the loaded scenes (shown or not) whose text overflows its box at the current
// text size, one line each.
std::string Overflowing(const engine::SceneManager& scenes) {
  std::string out;
  // A std::function, since the lambda has to call itself for the children. It does not ask whether
  // a node is active, which is how screens not on show get checked too.
  std::function<void(const engine::Node&, const std::string&)> walk = [&](const engine::Node& n,
                                                                         const std::string& path) {
    if (auto* text = n.GetComponent<engine::Text>(); text && !text->Fits())
      out += path + " \"" + text->text.substr(0, 60) + "\" at " + std::to_string(text->drawnFontSize()) + "\n";
    for (auto& child : n.children()) walk(*child, path + "/" + child->name);
  };
  for (auto& scene : scenes.loaded())
    for (auto& root : scene->roots()) walk(*root, root->name);
  return out;
}

// Every screen at the largest text size, pictured in build/screenshots/, and at each stop every
// text of the loaded scenes (shown or not) inside its box at every text size.
TEST_F(Accessibility, EveryScreenHoldsItsTextsAtEveryTextSize) {
  std::string overflowing;
  auto stop = [&](const std::string& name) {
    // The largest scale comes last on purpose: it is still set when the screenshot is taken, and
    // it stays set while the test walks on to the next screen.
    for (float scale : {1.0f, 1.25f, 1.5f}) {
      engine::Text::sizeScale = scale;
      const std::string over = Overflowing(game.runtime().scenes());
      if (!over.empty()) overflowing += name + " at " + std::to_string(int(scale * 100)) + " %:\n" + over;
    }
    game.Screenshot("text150_" + name);
  };
  InfoAgree* agreement = game.startup()->_infoAgree;
  ASSERT_TRUE(game.TickUntil([&] { return agreement->IsShowing() && agreement->CanvasGroup()->alpha >= 1; }));
  // Has to come before Launch, which accepts the terms and leaves this page.
  stop("terms");
  Launch();
  stop("home");
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Settings"));
  game.Advance(1);
  stop("settings");
  ASSERT_TRUE(game.Click("Overlays/SettingsPanel/Box/Privacy"));
  game.Advance(1);
  stop("privacy");
  ASSERT_TRUE(game.Click("StartupPages/YinsiShow/Bg/Panel/Close"));
  game.Advance(1);
  ASSERT_TRUE(game.Click("Overlays/SettingsPanel/Box/Header/Close"));
  game.Advance(1);

  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  game.Advance(1.5);
  stop("story");
  // Taps through the story until it is gone; the limit of 100 keeps a story that never closes from
  // hanging the test, and the wait for screen 1 then fails instead.
  for (int taps = 0; game.Shown("Screens/Home/Story") && taps < 100; ++taps) {
    game.Click("Screens/Home/Story");
    game.Advance(0.05);
  }
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  game.Advance(1);
  stop("talent");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
  game.Settle();
  stop("event");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
  game.Advance(0.5);
  stop("event_result");
  // A tap at a position, not on a named control: 540 is the middle of the 1080-unit canvas width.
  engine::EventSystem::Tap({540, 200});
  game.Advance(0.5);
  GameController& c = game.controller();
  // The state is set directly so that the debuff and health card texts are on the screen without
  // playing towards them; 显示事件 is called after the changes, not before.
  c.voyage.体力Debuff = true;
  c.voyage.物资Debuff = true;
  c.voyage.拥有健康卡 = 2;
  c.显示事件();
  game.Advance(0.2);
  stop("voyage");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/CargoButton"));
  game.Settle();
  stop("cargo");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Card1"));
  game.Advance(0.2);
  stop("cargo_details");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Detail/Panel/Close"));
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Cargo/Panel/Back"));
  game.Settle();
  ASSERT_TRUE(game.WinVoyage());
  stop("victory");

  // Back to screen 0, home, since the skill tree and achievements are opened from its buttons.
  c.切换界面(0);
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/SkillTree"));
  game.Advance(0.8);
  stop("skill_tree");
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Tree/Node1"));
  game.Advance(0.8);
  stop("purchase_dialog");
  ASSERT_TRUE(game.Click("Progression/SkillTree/PurchaseDialog/Box/Cancel"));
  game.Advance(0.8);
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Header/Back"));
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Achievements"));
  game.Advance(0.8);
  stop("achievements");
  EXPECT_EQ(overflowing, "");
}


// Seen in greyscale, every trait still says its rarity, every debuff and every low bar its name:
// in words, drawn clear of their background. The greyscale pictures go to build/screenshots/.
TEST_F(Accessibility, RarityDebuffsAndLowBarsReadWithoutColour) {
  Launch();
  // Uses the luminance weights on the encoded channels and keeps alpha, so pure red becomes a grey
  // of 0.2126. It is installed after Launch and stays on for the rest of the test, so both
  // pictures and all pixel checks below see grey.
  engine::UiSystem::colourMap = [](engine::Color c) {
    const float grey = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    return engine::Color{grey, grey, grey, c.a};
  };
  engine::OffscreenBackend& off = *game.offscreen();
  // The label passes the word check if it contains any one of the words. The ASSERT leaves only
  // this lambda, so a missing label fails the test but the checks after it still run.
  auto check = [&](const engine::Text* label, const std::vector<std::string>& words) {
    ASSERT_NE(label, nullptr);
    SCOPED_TRACE(label->node()->name + ": " + label->text);
    bool named = false;
    for (const std::string& w : words) named = named || label->text.find(w) != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_GE(StrokeContrast(off, label), 3.0);
  };
  const std::vector<std::string> rarities = {"普通 ◆", "稀有 ◆◆", "史诗 ◆◆◆", "传说 ◆◆◆◆"};

  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  for (int taps = 0; !game.Shown("Screens/Talent") && taps < 200; ++taps) {
    game.Click("Screens/Home/Story");
    game.Advance(0.05);
  }
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  game.Advance(1);
  game.Screenshot("greyscale_talent");
  // Four traits are on offer here and three of them get picked, which is why the voyage screen
  // below is checked for three.
  for (int i = 0; i < 4; ++i) check(选择天赋::instance->天赋稀有度[i], rarities);

  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
  game.Advance(0.5);
  engine::EventSystem::Tap({540, 200});
  game.Advance(0.5);
  GameController& c = game.controller();
  // Sets all three debuffs and two low values: 15 must be worded as 危急 and 40 as 偏低, while 物资
  // keeps its value and must show no word.
  c.voyage.健康Debuff = c.voyage.体力Debuff = c.voyage.物资Debuff = true;
  c.voyage.健康 = 15;
  c.voyage.体力 = 40;
  c.显示事件();
  game.Advance(0.2);
  game.Screenshot("greyscale_voyage");
  游戏界面& screen = *游戏界面::instance;
  for (int k = 0; k < 3; ++k) check(screen.天赋稀有度[k], rarities);
  // The same label is checked three times with one word each, so all three names must be in it; a
  // single list of three would be satisfied by any one.
  for (const char* debuff : {"疾病", "风暴", "饥荒"}) check(screen.事件显示, {debuff});
  for (engine::Node* icon : screen.异常图标) EXPECT_TRUE(icon->activeInHierarchy()) << "each debuff has its mark";
  check(screen.健康警示, {"危急"});
  check(screen.体力警示, {"偏低"});
  EXPECT_EQ(screen.物资警示->text, "") << "a full bar needs no word";
}

// Every text of every screen against what is drawn behind it, in the usual colours and in the
// high-contrast theme.
TEST_F(Accessibility, EveryTextStandsOutFromWhatIsBehindIt) {
  std::string low;
  auto stop = [&](const std::string& name, const std::string& root) {
    // Each screen is judged twice, and the theme is switched back off after the loop so that the
    // next steps run in the usual colours. A finding is filed under a heading such as "home (high
    // contrast):".
    for (bool high : {false, true}) {
      look::SetHighContrast(high);
      const std::string found = LowContrast(game, root);
      if (!found.empty()) low += name + (high ? " (high contrast)" : "") + ":\n" + found;
    }
    look::SetHighContrast(false);
  };
  InfoAgree* agreement = game.startup()->_infoAgree;
  ASSERT_TRUE(game.TickUntil([&] { return agreement->IsShowing() && agreement->CanvasGroup()->alpha >= 1; }));
  stop("terms", "StartupPages/InfoAgree");
  Launch();
  stop("home", "Screens/Home");
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Settings"));
  game.Advance(1);
  stop("settings", "Overlays/SettingsPanel");
  ASSERT_TRUE(game.Click("Overlays/SettingsPanel/Box/Privacy"));
  game.Advance(1);
  stop("privacy", "StartupPages/YinsiShow");
  ASSERT_TRUE(game.Click("StartupPages/YinsiShow/Bg/Panel/Close"));
  game.Advance(1);
  ASSERT_TRUE(game.Click("Overlays/SettingsPanel/Box/Header/Close"));
  game.Advance(1);
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Buttons/Start"));
  // Waits for the talent screen rather than for the story to vanish, with at most 200 taps.
  for (int taps = 0; !game.Shown("Screens/Talent") && taps < 200; ++taps) {
    game.Click("Screens/Home/Story");
    game.Advance(0.05);
  }
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 1; }));
  game.Advance(1);
  stop("talent", "Screens/Talent");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("Screens/Talent/Bg/Trait" + std::to_string(i)));
  ASSERT_TRUE(game.Click("Screens/Talent/Bg/Confirm"));
  ASSERT_TRUE(game.TickUntil([&] { return game.ScreenShown() == 2; }));
  game.Settle();
  stop("event", "Screens/Voyage/Bg/Event");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
  game.Advance(0.5);
  engine::EventSystem::Tap({540, 200});
  game.Advance(3);
  GameController& c = game.controller();
  c.voyage.健康Debuff = true;
  c.voyage.健康 = 15;
  c.voyage.拥有健康卡 = 2;
  c.显示事件();
  game.Advance(0.2);
  stop("voyage", "Screens/Voyage");
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/CargoButton"));
  game.Settle();
  stop("cargo", "Screens/Voyage/Bg/Cargo");
  ASSERT_TRUE(game.WinVoyage());
  stop("victory", "Screens/End");
  c.切换界面(0);
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Home/Bg/SkillTree"));
  game.Advance(0.8);
  stop("skill_tree", "Progression/SkillTree");
  ASSERT_TRUE(game.Click("Progression/SkillTree/Bg/Header/Back"));
  ASSERT_TRUE(game.Click("Screens/Home/Bg/Achievements"));
  game.Advance(0.8);
  stop("achievements", "Progression/Achievements");
  EXPECT_EQ(low, "");
}

// What a screen reader in the browser hears: each tip, the day's summary after the day passes,
// the control the keyboard focus moves to.
TEST_F(Accessibility, TipsTheDaysSummaryAndTheFocusAreAnnounced) {
  Launch();
  std::vector<std::string> heard;
  auto listen = [&] {
    // Take hands out one announcement per call and an empty string when none is left, so this
    // empties the queue into heard.
    for (std::string t = engine::Announcer::Take(); !t.empty(); t = engine::Announcer::Take()) heard.push_back(t);
  };
  auto heardWith = [&](const std::string& part) {
    return std::any_of(heard.begin(), heard.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
  };
  rules::CarefulPolicy policy;
  ASSERT_TRUE(game.StartVoyage(policy));
  game.Settle();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/Event/Panel/Option1"));
  game.Advance(0.5);
  engine::EventSystem::Tap({540, 200});
  game.Advance(0.5);
  listen();
  // Whatever was announced on the way here is drained and thrown away, so the summary found below
  // can only come from the NextDay click.
  heard.clear();
  ASSERT_TRUE(game.Click("Screens/Voyage/Bg/NextDay"));
  game.Settle();
  listen();
  EXPECT_TRUE(heardWith("第2天")) << "the day's summary";
  EXPECT_TRUE(heardWith("健康 ")) << "with the values";

  heard.clear();
  TipQueue::ShowTipAction("行动点不足");
  // The key press moves the focus while the tip is waiting, so both announcements land in one
  // listen; the count of two below shows that neither replaced the other.
  engine::Keyboard::Press(engine::Key::Down);
  game.Advance(0.1);
  listen();
  EXPECT_TRUE(heardWith("行动点不足"));
  EXPECT_GE(heard.size(), 2u) << "and the focused control's label";
}

}  // namespace
