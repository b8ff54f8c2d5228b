// Image fills: how much of the rectangle is drawn, and on which side it starts.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/graphic.h"
#include "recording_painter.h"
#include "support/CleanStateTest.h"

using namespace engine;
using engine::test::RecordingPainter;

namespace {

// Draws one 200 by 100 image into a recording painter and judges the fill by the area and centre
// of the recorded triangles, so the way the shape is cut into triangles does not matter. Draw()
// starts a new recording at full alpha each time, while the image keeps its settings between
// draws. The last test draws directly, to pass another alpha and to follow a sprite callback
// through the node's rotation.
class ImageTest : public test_support::CleanStateTest {
 protected:
  ImageTest() {
    Node* n = rt.scenes().ActiveScene().CreateRoot("image");
    n->rect().Place({0, 0}, {500, 500}, {200, 100});  // x 500..700, y 500..600
    image = n->AddComponent<Image>();
    image->type = Image::Type::Filled;
  }
  RecordingPainter Draw() {
    RecordingPainter p;
    image->Draw(p, 1);
    return p;
  }
  Runtime rt;
  Image* image;
};

TEST_F(ImageTest, RadialFillSweepsFromItsOriginInItsDirection) {
  image->fillMethod = Image::FillMethod::Radial360;
  struct Case {
    Image::Origin360 origin;
    bool clockwise;
    float amount;
    // A sideY of 0 means the vertical side is not checked; sideX is compared in each case.
    int sideX, sideY;  // where the drawn part lies from the centre (600, 550)
  };
  using O = Image::Origin360;
  const Case cases[] = {
      {O::Top, true, 0.25f, +1, +1},   {O::Top, false, 0.25f, -1, +1}, {O::Right, true, 0.25f, +1, -1},
      {O::Bottom, true, 0.25f, -1, -1}, {O::Left, true, 0.25f, -1, +1}, {O::Top, true, 0.5f, +1, 0},
      {O::Top, false, 0.75f, -1, 0},
  };
  for (const Case& c : cases) {
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    RecordingPainter p = Draw();
    SCOPED_TRACE(::testing::Message() << "origin " << static_cast<int>(c.origin) << (c.clockwise ? " cw " : " ccw ")
                                      << c.amount);
    // Area follows the amount here because the amounts are whole quarters. In a rectangle that is
    // not square other angles differ: a 45 degree wedge from the top covers 1250, not an eighth of
    // 20000.
    EXPECT_NEAR(p.Area(), 20000 * c.amount, 1);
    Vec2 centre = p.Centroid() - Vec2{600, 550};
    // Offsets of up to one unit count as centred, so rounding cannot pick a side.
    auto side = [](float v) { return v > 1 ? 1 : v < -1 ? -1 : 0; };
    EXPECT_EQ(side(centre.x), c.sideX);
    if (c.sideY != 0) {
      EXPECT_EQ(side(centre.y), c.sideY);
    }
  }
}

TEST_F(ImageTest, LinearFillsGrowFromTheLeftAndFromTheBottom) {
  // The amount carries over to both methods: 0.3 of 200 is a strip 60 wide centred on x = 530, and
  // 0.3 of 100 is one 30 high centred on y = 515.
  image->SetFillAmount(0.3f);
  image->fillMethod = Image::FillMethod::Horizontal;
  RecordingPainter h = Draw();
  EXPECT_NEAR(h.Area(), 6000, 0.5);
  EXPECT_NEAR(h.Centroid().x, 530, 0.5);
  image->fillMethod = Image::FillMethod::Vertical;
  RecordingPainter v = Draw();
  EXPECT_NEAR(v.Centroid().y, 515, 0.5);
}

TEST_F(ImageTest, EmptyAndFullFills) {
  // Amounts outside 0 to 1 are clamped: -2 acts as 0 and 5 as 1.
  image->SetFillAmount(-2);
  EXPECT_TRUE(Draw().triangles.empty());
  image->SetFillAmount(5);
  EXPECT_NEAR(Draw().Area(), 20000, 0.5);
}

TEST_F(ImageTest, SpritesDrawInTheImagesOwnSpaceTintedAndTurned) {
  Rect seen;
  Color tintSeen;
  image->type = Image::Type::Simple;
  image->color = Color::Hex(0xFF8000);
  // The callback holds references to this test's locals, so the image must not be drawn once the
  // test body has ended.
  image->sprite = {"test/dot", [&](Painter& p, const Rect& box, Color tint) {
                     seen = box;
                     tintSeen = tint;
                     p.FillRect({box.x, box.y, 10, 10}, tint);  // the bottom-left corner of the sprite
                   }};
  image->node()->rect().localEulerAngles.z = 180;  // turned about the bottom-left pivot
  RecordingPainter p;
  image->Draw(p, 0.5f);
  EXPECT_EQ(seen, (Rect{0, 0, 200, 100}));
  EXPECT_FLOAT_EQ(tintSeen.a, 0.5f);
  // Half a turn about (500, 500) carries the 10 by 10 corner square to 490..500 on both axes,
  // hence the centre at 495.
  EXPECT_NEAR(p.Centroid().x, 495, 1e-3);
  EXPECT_NEAR(p.Centroid().y, 495, 1e-3);
}

}  // namespace
