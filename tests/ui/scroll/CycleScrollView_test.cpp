/*
 * Checks that a long list is shown with a few rows that are reused as it scrolls. Scrolling makes
 * the view call back when a row is needed or has left at either edge, and RecordList answers by
 * adding or removing one; removed rows wait idle until needed again. Rows appear only after
 * OnStartShow has supplied records. The fixture builds the view, its content and the row template,
 * and a static counter of rows made shows whether recycling works.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "support/CleanStateTest.h"
#include "ui/scroll/CycleScrollView.h"

using namespace engine;

namespace {

struct Record : IData {
  int id = 0;
  int Value() const override { return id; }
};

struct Row : ScrollViewItem<Record> {
  // Counts constructions across the whole program, so the fixture sets it back to 0 before each
  // test.
  static inline int made = 0;
  Row() { ++made; }
};

// The concrete list: answers each edge callback with the matching add or remove, and fills the
// view when it starts showing.
class RecordList : public CycleScrollView<Row, Record>, public ICycleViewEvent<Record> {
 public:
  // Earlier rows are made idle first, then rows are added until the records run out or the last
  // row's lower edge reaches the bottom of the view. With 20 units of spacing and rows of 100 plus
  // a gap of 10, the lower edges lie at 120, 230, 340, 450, 560 and 670, so a 600-unit view takes
  // six rows.
  void OnStartShow(std::vector<Record> datas) override {
    ResetContent();
    _showDatas = std::move(datas);
    const float viewBottom = _scrollViewRect->rect().WorldRect().y;
    while (Rows().size() < _showDatas.size() &&
           (Rows().empty() || Rows().back()->Rect()->rect().WorldRect().y > viewBottom))
      OnAddToLast();
  }
  // The downcasts here hold because the row template puts a Row on each node. Adding at the end
  // needs no argument, as the new row follows the current last one.
  void OnAddHead(ScrollViewItem<Record>* currFirst) override { OnAddOnToTop(static_cast<Row*>(currFirst)); }
  void OnAddLast(ScrollViewItem<Record>*) override { OnAddToLast(); }
  void OnRemoveHead(ScrollViewItem<Record>* head) override { RemoveFirst(static_cast<Row*>(head)); }
  void OnRemoveLast(ScrollViewItem<Record>* last) override { RemoveLast(static_cast<Row*>(last)); }

 protected:
  // The list receives its own edge callbacks, so a scroll ends up in the four overrides above.
  ICycleViewEvent<Record>* InitCycleEvent() override { return this; }
};

constexpr float kRowHeight = 100;
constexpr float kGap = 10;
constexpr float kViewHeight = 600;

// Ids start at 1000 so that a record's value never equals its index in these lists; a row showing
// its index instead of its record would be caught.
std::vector<Record> Records(int n) {
  std::vector<Record> out(n);
  for (int i = 0; i < n; ++i) out[i].id = 1000 + i;
  return out;
}

class CycleScrollViewTest : public test_support::CleanStateTest {
 protected:
  CycleScrollViewTest() {
    Row::made = 0;
    BuildScope scope;
    Node* view = rt.scenes().ActiveScene().CreateRoot("list");
    view->rect().Place({0.5f, 0.5f}, {0, 0}, {800, kViewHeight});
    Node* content = view->AddChild("content");
    // Anchored across the view's top edge with the pivot at the top, so raising the content's
    // height extends it downward and leaves the first row in place.
    content->rect().anchorMin = {0, 1};
    content->rect().anchorMax = {1, 1};
    content->rect().pivot = {0.5f, 1};
    content->rect().sizeDelta = {0, 0};
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    list = view->AddComponent<RecordList>();
    list->_scrollViewRect = view;
    list->_contentRect = content;
    list->_width = 760;
    list->_spacingTop = 20;
    list->_spacingBottom = 20;
    list->_spacingSize = {0, kGap};
    list->_prefab = [](Node* parent) {
      Node* n = parent->AddChild("row");
      n->rect().sizeDelta = {760, kRowHeight};
      n->AddComponent<Row>();
      return n;
    };
  }

  Rect View() const { return list->_scrollViewRect->rect().WorldRect(); }

  // Rows are consecutive records, each showing its own record, and together they cover the view.
  void ExpectRowsCoverTheView() {
    const auto& rows = list->Rows();
    // A fatal assertion ends only this helper, not the test that called it, so callers have to
    // check for failure themselves.
    ASSERT_FALSE(rows.empty());
    int expected = rows.front()->Index();
    for (Row* row : rows) {
      EXPECT_TRUE(row->node()->activeSelf());
      EXPECT_EQ(row->Index(), expected++);
      EXPECT_EQ(row->ShowData().Value(), 1000 + row->Index());
    }
    const Rect view = View();
    const Rect top = rows.front()->Rect()->rect().WorldRect();
    const Rect bottom = rows.back()->Rect()->rect().WorldRect();
    // Unless the first record is in use, the top row plus one gap must reach the view's upper
    // edge, or an empty strip would show there.
    if (rows.front()->Index() > 0) {
      EXPECT_GE(top.y + top.height + kGap, view.y + view.height);
    }
    // 999 is the last index of a thousand-record list, so this helper suits that size only; a
    // shorter list would be asked to fill space below its own end.
    if (rows.back()->Index() < 999) {
      EXPECT_LE(bottom.y - kGap, view.y);
    }
  }

  Runtime rt;
  ScrollRect* scroll = nullptr;
  RecordList* list = nullptr;
};

TEST_F(CycleScrollViewTest, ScrollingAThousandRecordsRecyclesAHandfulOfRows) {
  list->OnStartShow(Records(1000));
  const size_t visible = list->Rows().size();
  EXPECT_EQ(visible, 6u) << "20 + 6 rows of 110 pass the 600-unit view";
  std::set<Row*> seen;
  // Down to the end in drag-sized steps, then back up.
  for (int dir : {+1, -1}) {
    for (int step = 0; step < 4000; ++step) {
      // A step of 37 is less than the 110 from one row to the next, so at most one row crosses an
      // edge at a time. The content is 110030 high, which leaves 109430 to scroll in a 600-unit
      // view: about 2958 steps, within the limit of 4000.
      scroll->ScrollBy({0, dir * 37.0f});
      ExpectRowsCoverTheView();
      // Stops at the first bad step; otherwise the remaining thousands would each repeat the
      // failure.
      if (HasFailure()) return;
      EXPECT_LE(list->Rows().size(), visible + 1);
      for (Row* r : list->Rows()) seen.insert(r);
      // Both conditions are needed: the last record's row can already be in use before the content
      // has been scrolled fully to its end.
      if (dir > 0 && list->Rows().back()->Index() == 999 && scroll->verticalNormalizedPosition() <= 0) break;
      if (dir < 0 && list->Rows().front()->Index() == 0 && scroll->verticalNormalizedPosition() >= 1) break;
    }
  }
  EXPECT_EQ(list->Rows().front()->Index(), 0);
  EXPECT_LE(Row::made, static_cast<int>(visible) + 2) << "rows are recycled, not made per record";
  EXPECT_EQ(seen.size(), static_cast<size_t>(Row::made));
  // Each row made is either in use or idle, so none was lost on the way down and back.
  EXPECT_EQ(list->Rows().size() + list->IdleRows(), static_cast<size_t>(Row::made));
  const float contentHeight = 20 + 1000 * kRowHeight + 999 * kGap + 20;
  EXPECT_FLOAT_EQ(list->ContentHeight(), contentHeight) << "the content grew to hold every record once";
}

TEST_F(CycleScrollViewTest, ScrollingAnEmptyListDoesNothing) {
  scroll->ScrollBy({0, 50});
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_EQ(Row::made, 0);
}

// Three rows take 20 + 300 + 20 + 20 = 360 units of the 600, so the space below them stays empty,
// and the view must not ask for a fourth record that does not exist.
TEST_F(CycleScrollViewTest, AShortListThatFitsNeverAsksForMoreRows) {
  list->OnStartShow(Records(3));
  scroll->ScrollBy({0, 40});
  scroll->ScrollBy({0, -40});
  ASSERT_EQ(list->Rows().size(), 3u);
  EXPECT_EQ(list->Rows().back()->Index(), 2);
  EXPECT_EQ(Row::made, 3);
}

TEST_F(CycleScrollViewTest, ResetEmptiesTheContentAndIdlesEveryRow) {
  list->OnStartShow(Records(50));
  // Moves 1200 units into content 5530 high, so rows have been recycled and the position is away
  // from the top before the reset.
  for (int i = 0; i < 30; ++i) scroll->ScrollBy({0, 40});
  // Copied because the reset empties the list, and the rows must still be reachable to check that
  // they were switched off.
  std::vector<Row*> former(list->Rows().begin(), list->Rows().end());
  list->ResetContent();
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_EQ(list->_contentRect->rect().sizeDelta.y, 0);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_EQ(list->IdleRows(), static_cast<size_t>(Row::made));
  for (Row* r : former) EXPECT_FALSE(r->node()->activeSelf());
  list->OnStartShow(Records(10));
  EXPECT_EQ(list->Rows().front()->Index(), 0);
  EXPECT_LE(Row::made, 8) << "idle rows serve the next list";
}

TEST_F(CycleScrollViewTest, AddingPastEitherEndDoesNothing) {
  // Both records are already in use, so each of the next two calls asks for an index outside the
  // list and must leave the rows alone.
  list->OnStartShow(Records(2));
  list->OnAddToLast();
  list->OnAddOnToTop(list->Rows().front());
  EXPECT_EQ(list->Rows().size(), 2u);
}

TEST_F(CycleScrollViewTest, RowsKnowWhetherTheyAreFirstOrLastAmongActiveSiblings) {
  list->OnStartShow(Records(3));
  auto it = list->Rows().begin();
  Row* first = *it++;
  Row* middle = *it++;
  Row* last = *it;
  EXPECT_TRUE(first->isFirst());
  EXPECT_FALSE(middle->isFirst());
  EXPECT_FALSE(middle->isLast());
  EXPECT_TRUE(last->isLast());
  // Being last depends on which siblings are active at the time of asking, so hiding the last row
  // makes the middle one last without any call to the list.
  last->node()->SetActive(false);
  EXPECT_TRUE(middle->isLast());
}

}  // namespace
