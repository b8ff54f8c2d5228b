// GridLayoutGroup: rows of cells from the top-left, with spacing, re-laid when children change.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// Lays five 100 by 50 cells in a 350 by 600 grid and checks where they land in world space. One
// test calls Layout() directly; the other lets ticks do it, first at start and then after the
// children change. World y grows upwards, so a row's top is max().y and later rows have smaller
// values.
class GridTest : public test_support::CleanStateTest {
 protected:
  GridTest() {
    grid = rt.scenes().ActiveScene().CreateRoot("grid");
    grid->rect().Place({0, 0}, {0, 0}, {350, 600});
    layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {20, 10};
    layout->paddingLeft = 5;
    layout->paddingTop = 7;
    for (int i = 0; i < 5; ++i) grid->AddChild("cell" + std::to_string(i));
  }
  // The index counts hidden children too, so a cell keeps its number when a sibling is switched
  // off.
  Rect Cell(int i) const { return grid->GetChild(i)->rect().WorldRect(); }

  Runtime rt;
  Node* grid;
  GridLayoutGroup* layout;
};

TEST_F(GridTest, FillsRowsAsWideAsTheGridAllows) {
  layout->Layout();  // (350 - 5 + 20) / 120: three columns
  struct Case {
    int index;
    float x, top;
  };
  // The first top is 600 - 7 = 593, and the next row lies one cell and one gap lower, 593 - 60 =
  // 533.
  for (auto [i, x, top] : {Case{0, 5, 593}, Case{1, 125, 593}, Case{2, 245, 593}, Case{3, 5, 533}, Case{4, 125, 533}}) {
    EXPECT_NEAR(Cell(i).x, x, 1e-3) << i;
    EXPECT_NEAR(Cell(i).max().y, top, 1e-3) << i;
    EXPECT_NEAR(Cell(i).width, 100, 1e-3);
    EXPECT_NEAR(Cell(i).height, 50, 1e-3);
  }
  EXPECT_EQ(layout->preferredSize(), (Vec2{5 + 3 * 100 + 2 * 20, 7 + 2 * 50 + 10}));
}

TEST_F(GridTest, FixedColumnCountAndHiddenChildrenLeaveNoGap) {
  layout->constraintCount = 2;
  grid->GetChild(1)->SetActive(false);
  rt.Tick(1.0 / 60);  // Start lays out
  EXPECT_NEAR(Cell(2).x, 125, 1e-3);  // takes the hidden cell's place
  EXPECT_NEAR(Cell(3).x, 5, 1e-3);
  EXPECT_NEAR(Cell(3).max().y, 533, 1e-3);
  grid->GetChild(1)->SetActive(true);
  grid->AddChild("cell5");
  rt.Tick(1.0 / 60);  // the changed set is noticed and laid out again
  EXPECT_NEAR(Cell(1).x, 125, 1e-3);
  // With six cells in two columns, cell 5 is in the third row, two steps of 60 below the first.
  EXPECT_NEAR(Cell(5).max().y, 593 - 2 * 60, 1e-3);
}

}  // namespace
