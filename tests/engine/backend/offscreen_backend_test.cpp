// Offscreen renders of a test panel: Chinese text really drawn, inside its label, the same every run;
// and the window drawing as the offscreen frame does where it has no GPU.
#include "engine/backend/sdl/offscreen_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"
#include "support/ScopedEnv.h"

using namespace engine;

namespace {

// The body text alone uses kInk, so counting pixels of this colour measures that one label.
constexpr unsigned kInk = 0x3B2A1A;
constexpr unsigned kParchment = 0xEAD7B1;
// Lies wholly on the panel, which spans x 80 to 1000 and y 560 to 1460, so the background behind
// the ink is plain parchment.
const Rect kLabel{140, 1000, 800, 220};  // canvas units

// Puts both anchors and the pivot in the bottom-left corner, so r is measured from the parent's
// bottom-left corner with y going up. A child at {0, 0} with its parent's size covers the parent
// exactly, as the button's label does.
Node* Place(Node* parent, const char* name, Rect r) {
  Node* n = parent->AddChild(name);
  n->rect().anchorMin = n->rect().anchorMax = n->rect().pivot = {0, 0};
  n->rect().anchoredPosition = {r.x, r.y};
  n->rect().sizeDelta = {r.width, r.height};
  return n;
}

// Scene builder that the fixture registers as "Panel". Siblings made later are drawn over earlier
// ones, so the sea must come first, then the panel, then the texts.
void BuildPanel(Scene& scene) {
  Node* canvas = scene.CreateRoot("Canvas");
  canvas->rect().Stretch();
  Node* sea = Place(canvas, "Sea", {0, 0, 1080, 1920});
  // This sprite is a name with a painter function. The painter ignores the colour it is given and
  // fills the box with its own gradient.
  sea->AddComponent<Image>()->sprite = {"test/sea", [](Painter& p, const Rect& box, Color) {
                                          p.FillVerticalGradient(box, Color::Hex(0x1B4F7A), Color::Hex(0x081A33));
                                        }};
  Node* panel = Place(canvas, "Panel", {80, 560, 920, 900});
  auto* paper = panel->AddComponent<Image>();
  paper->color = Color::Hex(kParchment);
  paper->cornerRadius = 40;
  auto* title = Place(canvas, "Title", {80, 1300, 920, 120})->AddComponent<Text>();
  title->text = "第一天 · 风平浪静";
  title->fontSize = 64;
  title->bold = true;
  title->color = Color::Hex(0x8A4B12);
  auto* body = Place(canvas, "Body", kLabel)->AddComponent<Text>();
  body->text = "船队驶出港口，海面平静。水手们检查了淡水、食物和药品，准备迎接漫长的航程。";
  body->fontSize = 44;
  body->hAlign = HAlign::Left;
  body->vAlign = VAlign::Top;
  body->color = Color::Hex(kInk);
  Node* button = Place(canvas, "Button", {340, 640, 400, 120});
  auto* face = button->AddComponent<Image>();
  face->color = Color::Hex(0xE0872F);
  face->cornerRadius = 60;
  auto* label = Place(button, "Label", {0, 0, 400, 120})->AddComponent<Text>();
  label->text = "抽卡";
  label->fontSize = 52;
  label->color = Color::Hex(0xFFF7E8);
  Node* gauge = Place(canvas, "Gauge", {140, 820, 120, 120});
  auto* ring = gauge->AddComponent<Image>();
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillAmount = 0.7f;
  ring->color = Color::Hex(0x2E8B57);
}

// Compares red, green and blue one by one and ignores alpha, since the shifts stop at 16. The
// casts to int matter: an unsigned difference below zero would wrap to a huge number. With
// tolerance 3, a red of 0x3E still matches 0x3B, while 0x3F does not.
bool Near(std::uint32_t argb, unsigned rgb, int tolerance) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>((argb >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

class OffscreenTest : public test_support::CleanStateTest {
 protected:
  OffscreenTest() { rt.scenes().Register("Panel", BuildPanel); }

  // Pixels of the text colour inside a canvas rectangle.
  int InkPixels(OffscreenBackend& shot, Rect r) {
    Vec2 a = shot.CanvasToPixel({r.x, r.y + r.height}), b = shot.CanvasToPixel({r.x + r.width, r.y});
    int count = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) count += Near(shot.PixelAt(x, y), kInk, 3);
    return count;
  }
  template <class Shown>
  std::vector<std::uint32_t> Pixels(Shown& shown, int width, int height) {
    std::vector<std::uint32_t> all;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) all.push_back(shown.PixelAt(x, y));
    return all;
  }
  std::vector<std::uint32_t> Pixels(OffscreenBackend& shot) { return Pixels(shot, shot.width(), shot.height()); }
  // The panel with a list clipped by its scroll view and the gauge drawn last, loaded anew.
  Node& ChangingPanel() {
    rt.scenes().LoadSceneNow("Panel", false);
    Node& canvas = *rt.scenes().GetSceneByName("Panel")->FindRoot("Canvas");
    Node* list = Place(&canvas, "List", {600, 1500, 380, 200});
    list->AddComponent<ScrollRect>();
    auto* line = Place(list, "Line", {0, 120, 380, 60})->AddComponent<Text>();
    line->text = "淡水 12 桶";
    line->color = Color::Hex(0xFFF7E8);
    canvas.Find("Gauge")->SetSiblingIndex(static_cast<int>(canvas.children().size()) - 1);
    return canvas;
  }

  // Outlives the backends, which are locals of the test bodies.
  Runtime rt;
};

TEST_F(OffscreenTest, ChineseLabelIsDrawnInsideItsRectangle) {
  OffscreenBackend shot(540, 960);
  shot.Attach(rt);
  rt.scenes().LoadSceneNow("Panel");
  // The scene is only loaded so far; this frame draws it into the picture that is saved and probed
  // below.
  rt.Tick(1.0 / 60);
  shot.SaveScreenshot(SCREENSHOT_DIR "/widgets_panel.png");

  const int inside = InkPixels(shot, kLabel);
  const Vec2 px = shot.CanvasToPixel({kLabel.x, kLabel.y});
  SCOPED_TRACE("label at pixel " + std::to_string(px.x) + "," + std::to_string(px.y));
  EXPECT_GT(inside, 1500);  // two lines of solid glyph strokes
  // Strokes, not a block: most of the label stays parchment.
  Rect labelPx{0, 0, kLabel.width / 2, kLabel.height / 2};
  // The picture is half the canvas size, so the label is 400 by 110 pixels and the limit is 22000
  // of its 44000.
  EXPECT_LT(inside, labelPx.width * labelPx.height / 2);
  // Wrapped to its width: no ink to the left, right or below the label.
  EXPECT_EQ(InkPixels(shot, {kLabel.x - 60, kLabel.y, 56, kLabel.height}), 0);
  // The side strips start 4 units, or 2 pixels, away from the label and stay on the panel. The
  // strip below crosses the gauge, whose green is too far from the ink to be counted.
  EXPECT_EQ(InkPixels(shot, {kLabel.x + kLabel.width + 4, kLabel.y, 56, kLabel.height}), 0);
  EXPECT_EQ(InkPixels(shot, {kLabel.x, kLabel.y - 200, kLabel.width, 196}), 0);
  // The panel is parchment where nothing else is drawn.
  Vec2 plain = shot.CanvasToPixel({900, 600});
  // Canvas (900, 600) is pixel (450, 660): right of the button, below the label and clear of the
  // rounded corner.
  EXPECT_TRUE(Near(shot.PixelAt(static_cast<int>(plain.x), static_cast<int>(plain.y)), kParchment, 1));
}

TEST_F(OffscreenTest, SameSceneSamePixels) {
  std::vector<std::uint32_t> first;
  {
    // The first backend is gone before the second is made, while the scene stays loaded in rt.
    // Both therefore draw the same nodes, each into its own picture.
    OffscreenBackend shot(540, 960);
    shot.Attach(rt);
    rt.scenes().LoadSceneNow("Panel");
    rt.Tick(1.0 / 60);
    first = Pixels(shot);
  }
  OffscreenBackend again(540, 960);
  again.Attach(rt);
  rt.Tick(1.0 / 60);
  EXPECT_TRUE(Pixels(again) == first);
}

TEST_F(OffscreenTest, UnchangedLabelsReuseTheirTexturesAndStaleOnesAreDropped) {
  OffscreenBackend shot(540, 960);
  shot.Attach(rt);
  rt.scenes().LoadSceneNow("Panel");
  rt.Tick(1.0 / 60);
  const size_t labels = shot.cachedTexts();
  // One entry for each Text of the panel: title, body and button label.
  EXPECT_EQ(labels, 3u);
  auto* title = rt.scenes().FindObjectOfType<Text>();
  for (int i = 0; i < 10; ++i) {
    // Alpha runs from 1 down to 0.1 and never reaches 0, so the title has something to draw in
    // each of the ten frames.
    title->color.a = 1 - i * 0.1f;  // fading does not make new textures
    rt.Tick(1.0 / 60);
  }
  EXPECT_EQ(shot.cachedTexts(), labels);
  title->text = "第二天";
  // The new wording needs a fourth entry. Five seconds of frames are enough for the unused one to
  // be dropped, which brings the count back to 3.
  rt.Advance(5);
  EXPECT_EQ(shot.cachedTexts(), labels);  // the old title went after it was not drawn for a while
}

// Largest difference of a colour channel between two frames, and where.
struct Difference {
  int most = 0, x = -1, y = -1;
};
Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
  Difference d;
  for (size_t i = 0; i < a.size(); ++i)
    for (int shift : {16, 8, 0}) {
      const int delta = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
      if (delta > d.most) d = {delta, static_cast<int>(i) % width, static_cast<int>(i) / width};
    }
  return d;
}

// A sprite drawn alike twice is kept as a texture from then on: the same pixels (within three
// levels where colours are half transparent: blending a texture rounds a little differently from
// blending a fill), at whole and fractional places.
TEST_F(OffscreenTest, AKeptSpriteLooksAsItDidWhenDrawnDirectly) {
  OffscreenBackend shot(540, 960);
  shot.Attach(rt);
  rt.scenes().LoadSceneNow("Panel");
  Node* canvas = rt.scenes().GetSceneByName("Panel")->FindRoot("Canvas");
  const Sprite badge{"test/badge", [](Painter& p, const Rect& r, Color tint) {
                       auto tinted = [tint](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
                       p.FillCircle(r.center(), r.width / 2, tinted(Color::Hex(0xE0872F)));
                       p.FillCircle(r.center(), r.width / 3, tinted(Color::Hex(0x1B4F7A, 0.6f)));
                       p.StrokeLine(r.min(), r.max(), r.width * 0.08f, tinted(Color::Hex(0xFFF7E8)));
                       p.FillRoundedRect({r.x - 20, r.y - 12, r.width + 40, 12}, 6, tinted(Color::Hex(0x9FD3E6, 0.3f)));
                     }};
  const std::pair<Rect, float> places[] = {{{100, 100, 160, 160}, 1}, {{401, 99, 161, 163}, 0.7f}, {{700, 300, 90, 90}, 1}};
  for (const auto& [place, alpha] : places) {
    auto* image = Place(canvas, "Badge", place)->AddComponent<Image>();
    image->sprite = badge;
    image->color.a = alpha;
  }
  rt.Tick(1.0 / 60);
  const std::vector<std::uint32_t> direct = Pixels(shot);
  EXPECT_EQ(shot.cachedSprites(), 0u) << "drawn once: not kept yet";
  rt.Tick(1.0 / 60);
  rt.Tick(1.0 / 60);
  EXPECT_EQ(shot.cachedSprites(), 1u + std::size(places)) << "the sea and the badges";
  const Difference d = Compare(direct, Pixels(shot), shot.width());
  EXPECT_LE(d.most, 3) << "at pixel " << d.x << "," << d.y;
}

// Past their budget (four screens' pixels with the kept frame pictures) the sprites drawn longest
// ago go first: a screen that comes back finds what it drew lately kept, and the badge drawn on
// every screen stays. A plain rectangle is never kept: it is filled as fast as it would be copied.
TEST_F(OffscreenTest, PastTheBudgetTheSpritesDrawnLongestAgoGoFirst) {
  OffscreenBackend shot(540, 960);
  shot.Attach(rt);
  rt.scenes().LoadSceneNow("Panel");
  Node* canvas = rt.scenes().GetSceneByName("Panel")->FindRoot("Canvas");
  const auto art = [](Color top) {
    return [top](Painter& p, const Rect& r, Color) {
      p.FillVerticalGradient(r, top, Color::Hex(0x081A33));
      p.FillCircle(r.center(), r.height / 3, Color::Hex(0xE0872F, 0.5f));
    };
  };
  auto* badge = Place(canvas, "Badge", {900, 1700, 120, 120})->AddComponent<Image>();
  badge->sprite = {"test/badge", art(Color::Hex(0xFFF7E8))};
  auto* veil = Place(canvas, "Veil", {0, 0, 1080, 1920})->AddComponent<Image>();
  veil->sprite = {"test/veil", [](Painter& p, const Rect& r, Color) { p.FillRect(r, Color::Hex(0x081A33, 0.3f)); }};
  // A quarter of a screen each (about 0.5 MB): beside the sea and the two pictures, three fit.
  std::vector<Node*> screens;
  for (int i = 0; i < 8; ++i) {
    Node* n = Place(canvas, "Quarter", {0, 0, 1080, 480});
    n->AddComponent<Image>()->sprite = {"test/quarter" + std::to_string(i), art(Color::Hex(0x1B4F7A + 0x10 * i))};
    n->SetSiblingIndex(1);
    n->SetActive(false);
    screens.push_back(n);
  }
  for (Node* n : screens) {
    n->SetActive(true);
    for (int f = 0; f < 4; ++f) rt.Tick(1.0 / 60);
    n->SetActive(false);
  }
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shot.keepsSprite("test/quarter" + std::to_string(i)), i >= 5) << "the last three kept, the older gone";
  }
  EXPECT_TRUE(shot.keepsSprite("test/badge"));
  EXPECT_FALSE(shot.keepsSprite("test/veil"));

  // The oldest of those comes back from its texture: the same pixels as drawing it afresh.
  screens[5]->SetActive(true);
  rt.Tick(1.0 / 60);
  const std::vector<std::uint32_t> back = Pixels(shot);
  EXPECT_TRUE(shot.keepsSprite("test/quarter5"));
  OffscreenBackend whole(540, 960);
  for (int i = 0; i < 3; ++i) whole.Render();
  const Difference d = Compare(back, Pixels(whole), shot.width());
  EXPECT_EQ(d.most, 0) << "at pixel " << d.x << "," << d.y;
}

// Changes to the panel that ChangingPanel builds, at the frame's first call, in its middle, inside a
// clip (a kept picture ends while it is pushed) and at its last; `changed` false puts it back.
struct Change {
  const char* what;
  std::function<void(Node& canvas, bool changed)> apply;
};
const Change kChanges[] = {
    {"nothing", [](Node&, bool) {}},
    {"the sea's tint, drawn first",
     [](Node& c, bool changed) { c.Find("Sea")->GetComponent<Image>()->color = Color::Hex(changed ? 0xC0D0FF : 0xFFFFFF); }},
    {"the title, in the middle",
     [](Node& c, bool changed) { c.Find("Title")->GetComponent<Text>()->text = changed ? "第二天 · 起风了" : "第一天 · 风平浪静"; }},
    {"a line inside the clipped list",
     [](Node& c, bool changed) { c.Find("List/Line")->rect().anchoredPosition.y = changed ? 157 : 120; }},
    {"the gauge, drawn last",
     [](Node& c, bool changed) { c.Find("Gauge")->GetComponent<Image>()->fillAmount = changed ? 0.3f : 0.7f; }},
};

// A frame that starts from the kept picture of its unchanged beginning looks as the same frame
// drawn whole by a backend that never kept one, whatever changed: the first call, one in the
// middle, one inside a clip (the picture ends while it is pushed), the last, or nothing.
TEST_F(OffscreenTest, AFrameStartedFromItsKeptBeginningLooksAsOneDrawnWhole) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    OffscreenBackend whole(540, 960);
    OffscreenBackend shot(540, 960);
    shot.Attach(rt);
    Node& canvas = ChangingPanel();
    for (int i = 0; i < 4; ++i) rt.Tick(1.0 / 60);
    EXPECT_GT(shot.keptCalls(), 0u) << "a still frame starts from its kept picture";
    change.apply(canvas, true);
    for (int i = 0; i < 4; ++i) rt.Tick(1.0 / 60);  // the changed frame, then pictures kept again
    EXPECT_GT(shot.keptCalls(), 0u);
    // Drawn whole three times: the third takes every sprite from its kept texture, as the shot does.
    for (int i = 0; i < 3; ++i) whole.Render();
    const Difference d = Compare(Pixels(whole), Pixels(shot), shot.width());
    EXPECT_EQ(d.most, 0) << "at pixel " << d.x << "," << d.y;
  }
}

// Without a GPU the window draws with the same software renderer into its own pixels, and keeps
// its frames' unchanged beginnings too: after each change, and after each change back (a picture
// cycling on a still screen), it shows what a frame drawn whole shows.
TEST_F(OffscreenTest, AWindowWithoutAGpuShowsWhatAFrameDrawnWholeShows) {
  test_support::ScopedEnv video("SDL_VIDEODRIVER", "dummy"), sound("SDL_AUDIODRIVER", "dummy");
  LogCapture log;  // the window's own lines: its driver and renderer
  std::optional<SdlBackend> window;
  try {
    window.emplace();
  } catch (const NoDisplayError& e) {
    GTEST_SKIP() << "SDL has no dummy video driver here: " << e.what();
  }
  window->Attach(rt);
  Node& canvas = ChangingPanel();
  for (bool changed : {true, false})
    for (const Change& change : kChanges) {
      SCOPED_TRACE(std::string(change.what) + (changed ? "" : ", back"));
      change.apply(canvas, changed);
      for (int i = 0; i < 4; ++i) rt.Tick(1.0 / 60);
      OffscreenBackend whole(540, 960);
      for (int i = 0; i < 3; ++i) whole.Render();
      const Difference d = Compare(Pixels(whole), Pixels(*window, whole.width(), whole.height()), whole.width());
      EXPECT_EQ(d.most, 0) << "at pixel " << d.x << "," << d.y;
    }
}

// Largest difference of a colour channel between the 16 × 16 pixel blocks' averages of two frames.
int BlockDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
  const int height = static_cast<int>(a.size()) / width;
  int most = 0;
  for (int by = 0; by + 16 <= height; by += 16)
    for (int bx = 0; bx + 16 <= width; bx += 16)
      for (int shift : {16, 8, 0}) {
        int sum = 0;
        for (int y = by; y < by + 16; ++y)
          for (int x = bx; x < bx + 16; ++x)
            sum += static_cast<int>((a[y * width + x] >> shift) & 0xFF) - static_cast<int>((b[y * width + x] >> shift) & 0xFF);
        most = std::max(most, std::abs(sum) / 256);
      }
  return most;
}

// A card that grows in and fades, with its caption, is drawn from its full-size picture and text
// moved, scaled and faded: each frame of it looks like the card drawn afresh at that size and fade
// (block by block: a scaled edge falls up to a pixel away), in the right place.
TEST_F(OffscreenTest, AGrowingFadingCardLooksLikeItsArtDrawnAtEachSize) {
  const Sprite art{"test/card", [](Painter& p, const Rect& r, Color tint) {
                     auto tinted = [tint](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
                     p.FillCircle({r.x + r.width * 0.3f, r.center().y}, r.width * 0.25f, tinted(Color::Hex(0xE0872F)));
                     p.FillRect({r.x + r.width * 0.6f, r.y + 20, r.width * 0.35f, r.height - 40}, tinted(Color::Hex(0x2E8B57)));
                   }};
  const auto build = [&] {
    Node* canvas = rt.scenes().GetSceneByName("Panel")->FindRoot("Canvas");
    Node* card = Place(canvas, "Card", {290, 700, 500, 400});
    card->rect().pivot = {0.5f, 0.5f};
    card->rect().anchoredPosition = {540, 900};
    card->AddComponent<CanvasGroup>();
    card->AddComponent<Image>()->sprite = art;
    auto* caption = Place(card, "Caption", {0, -100, 500, 90})->AddComponent<Text>();
    caption->text = "补给卡";
    caption->fontSize = 64;
    caption->color = Color::Hex(0xFFF7E8);
    return card;
  };
  const auto pose = [](Node* card, float scale, float alpha) {
    card->rect().localScale = {scale, scale, scale};
    card->GetComponent<CanvasGroup>()->alpha = alpha;
  };
  const std::pair<float, float> frames[] = {{0.6f, 0.1f}, {0.68f, 0.35f}, {0.8f, 0.6f}, {0.93f, 0.9f}, {1, 1}};
  std::vector<std::vector<std::uint32_t>> afresh;
  for (const auto& [scale, alpha] : frames) {
    OffscreenBackend still(540, 960);
    rt.scenes().LoadSceneNow("Panel", false);
    pose(build(), scale, alpha);
    still.Render();
    still.Render();  // standing at that size and fade: drawn at it, not scaled
    afresh.push_back(Pixels(still));
  }
  OffscreenBackend shot(540, 960);
  shot.Attach(rt);
  rt.scenes().LoadSceneNow("Panel", false);
  Node* card = build();
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE("scale " + std::to_string(frames[i].first));
    pose(card, frames[i].first, frames[i].second);
    rt.Tick(1.0 / 60);
    EXPECT_LE(BlockDifference(afresh[i], Pixels(shot), shot.width()), 12);  // a pixel of edge: 188 / 16
  }
}

TEST_F(OffscreenTest, FontsMeasureTextWhileTheBackendLives) {
  Text* label = nullptr;
  {
    // Not attached and never ticked: constructing the backend is enough to bring in real font
    // measurements, and destroying it takes them away again. The label belongs to the scene in rt,
    // so the pointer stays valid past this block.
    OffscreenBackend shot(540, 960);
    rt.scenes().LoadSceneNow("Panel");
    label = rt.scenes().GetSceneByName("Panel")->FindRoot("Canvas")->Find("Button/Label")->GetComponent<Text>();
    EXPECT_FLOAT_EQ(label->preferredWidth(), 104);  // two ideographs of 52
  }
  label->text = "HP";
  // The estimate takes 0.55 em for each of these letters: 2 × 52 × 0.55 = 57.2.
  EXPECT_NEAR(label->preferredWidth(), 52 * 2 * 0.55f, 1e-3);  // back to the estimate
}

TEST_F(OffscreenTest, OtherAspectRatiosAreLetterboxedInTheBackgroundColour) {
  OffscreenBackend shot(600, 600);
  shot.background = Color::Hex(0x123456);
  Node* n = rt.scenes().ActiveScene().CreateRoot("panel");
  n->rect().Stretch();
  n->AddComponent<Image>()->color = Color::Hex(0xFF0000);
  shot.Attach(rt);
  rt.Tick(1.0 / 60);
  EXPECT_EQ(shot.PixelAt(10, 300) & 0xFFFFFF, 0x123456u);  // bar: more background, not black
  EXPECT_EQ(shot.PixelAt(300, 300) & 0xFFFFFF, 0xFF0000u);  // the canvas
  Vec2 corner = shot.CanvasToPixel({0, 0});
  EXPECT_NEAR(corner.x, (600 - 1080 * 600.0f / 1920) / 2, 1e-3);
  EXPECT_NEAR(corner.y, 600, 1e-3);
}

TEST(OffscreenBackend, RenderingAfterItsRuntimeWentDrawsOnlyTheBackground) {
  // 54 by 96 has the canvas's proportions, so there are no bars and (27, 48) is the middle of the
  // stretched image.
  OffscreenBackend shot(54, 96);
  shot.background = Color::Hex(0x123456);
  {
    Runtime rt;
    Node* n = rt.scenes().ActiveScene().CreateRoot("panel");
    n->rect().Stretch();
    n->AddComponent<Image>()->color = Color::Hex(0xFF0000);
    shot.Attach(rt);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(shot.PixelAt(27, 48) & 0xFFFFFF, 0xFF0000u);
  }
  shot.Render();  // the scenes it drew went with the runtime (checked under the sanitizers)
  EXPECT_EQ(shot.PixelAt(27, 48) & 0xFFFFFF, 0x123456u);
}

}  // namespace
