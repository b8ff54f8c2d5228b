/*
 * Checks that setting a picture shows its node and that the node is hidden again once the delay is
 * over.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/widgets/graphic.h"
#include "ui/effects/DelayedImage.h"

using namespace engine;

TEST(DelayedImageTest, ShowsThePictureThenHidesAfterTheDelay) {
  Runtime rt;
  图片延迟消失* picture;
  {
    BuildScope scope;
    Node* n = rt.scenes().ActiveScene().CreateRoot("mileage");
    picture = n->AddComponent<图片延迟消失>();
    picture->显示 = n->AddComponent<Image>();
    // Starts hidden, so the call below has to activate the node itself.
    n->SetActive(false);
  }
  Sprite ship{"ship", [](Painter&, const Rect&, Color) {}};
  picture->修改图片(ship, 2.0f);
  EXPECT_TRUE(picture->node()->activeSelf());
  EXPECT_EQ(picture->显示->sprite.name, "ship");
  // 1.9 s is just short of the 2 s delay; 0.2 s more takes it past.
  rt.Advance(1.9, 0.02);
  EXPECT_TRUE(picture->node()->activeSelf());
  rt.Advance(0.2, 0.02);
  EXPECT_FALSE(picture->node()->activeSelf());
}
