// The frame fingerprint the window uses to skip frames that show nothing new: every visible change
// must change it, and the same picture must give the same one.
#include "engine/widgets/fingerprint_painter.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_system.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// Draws a small scene, and then bare painter calls, through fingerprint painters and compares the
// numbers that come out. The fixture holds a panel with a label under it, and Fingerprint() sends
// the live scene through a new painter, so a result depends on the scene as it stands and not on
// earlier draws. The scene tests edit nodes between two such calls. The last test leaves the scene
// out and varies the order and grouping of hand-written calls.
struct FingerprintPainterTest : test_support::CleanStateTest {
  FingerprintPainterTest() {
    panel->rect().Place({0, 0}, {0, 0}, {400, 300});
    panel->AddComponent<Image>();
    label->AddComponent<Text>()->text = "第1天";
  }
  std::uint64_t Fingerprint() {
    FingerprintPainter p;
    UiSystem::Draw(rt.scenes(), p);
    return p.fingerprint();
  }
  // Members are initialised in this order: panel is created from rt and label from panel, so the
  // runtime has to stay first.
  Runtime rt;
  Node* panel = rt.scenes().ActiveScene().CreateRoot("panel");
  Node* label = panel->AddChild("label");
};

TEST_F(FingerprintPainterTest, SamePictureSameFingerprint) {
  const auto first = Fingerprint();
  // No tick lies between these two draws, so drawing must not itself alter what the next draw
  // shows.
  EXPECT_EQ(Fingerprint(), first);
  rt.Tick(1.0 / 60);
  EXPECT_EQ(Fingerprint(), first) << "a frame where nothing moved";
}

TEST_F(FingerprintPainterTest, EveryVisibleChangeChangesIt) {
  // Each row undoes its own change, so the next row starts from the base picture again. The colour
  // rows go back to white, which has to match the colour the untouched nodes had when the base was
  // taken. "moved" widens the panel by a single unit, from 400 to 401.
  const struct {
    const char* what;
    std::function<void(FingerprintPainterTest&)> change, undo;
  } cases[] = {
      {"text", [](FingerprintPainterTest& t) { t.label->GetComponent<Text>()->text = "第2天"; },
       [](FingerprintPainterTest& t) { t.label->GetComponent<Text>()->text = "第1天"; }},
      {"text colour", [](FingerprintPainterTest& t) { t.label->GetComponent<Text>()->color = Color::Black(); },
       [](FingerprintPainterTest& t) { t.label->GetComponent<Text>()->color = Color::White(); }},
      {"moved", [](FingerprintPainterTest& t) { t.panel->rect().Place({0, 0}, {0, 0}, {401, 300}); },
       [](FingerprintPainterTest& t) { t.panel->rect().Place({0, 0}, {0, 0}, {400, 300}); }},
      {"image colour", [](FingerprintPainterTest& t) { t.panel->GetComponent<Image>()->color = Color::Hex(0x112233); },
       [](FingerprintPainterTest& t) { t.panel->GetComponent<Image>()->color = Color::White(); }},
      {"hidden", [](FingerprintPainterTest& t) { t.label->SetActive(false); }, [](FingerprintPainterTest& t) { t.label->SetActive(true); }},
  };
  const auto base = Fingerprint();
  for (const auto& c : cases) {
    c.change(*this);
    EXPECT_NE(Fingerprint(), base) << c.what;
    c.undo(*this);
    EXPECT_EQ(Fingerprint(), base) << c.what << " undone";
  }
}

TEST(FingerprintPainterCalls, OrderAndKindOfCallsCount) {
  auto print = [](const std::function<void(Painter&)>& draw) {
    FingerprintPainter p;
    draw(p);
    return p.fingerprint();
  };
  const Rect box{10, 20, 30, 40};
  const TextStyle style;
  auto rectThenText = print([&](Painter& p) { p.FillRoundedRect(box, 4, Color::White()); p.DrawText("a", box, style, 1); });
  auto textThenRect = print([&](Painter& p) { p.DrawText("a", box, style, 1); p.FillRoundedRect(box, 4, Color::White()); });
  EXPECT_NE(rectThenText, textThenRect) << "what is drawn on top differs";
  // Both sides draw the letters abc in two calls with the same box; only the split differs, so
  // where a string ends must count as well as its characters.
  EXPECT_NE(print([&](Painter& p) { p.DrawText("ab", box, style, 1); p.DrawText("c", box, style, 1); }),
            print([&](Painter& p) { p.DrawText("a", box, style, 1); p.DrawText("bc", box, style, 1); }));
  // The same three calls with the same arguments: the circle comes after the clip is closed in the
  // first and before that in the second.
  EXPECT_NE(print([&](Painter& p) { p.PushClip(box); p.PopClip(); p.FillCircle({1, 1}, 2, Color::White()); }),
            print([&](Painter& p) { p.PushClip(box); p.FillCircle({1, 1}, 2, Color::White()); p.PopClip(); }))
      << "inside or outside the clip";
}

}  // namespace
