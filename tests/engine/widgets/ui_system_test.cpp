// The render walk: what gets drawn, in which order, with which alpha.
#include "engine/widgets/ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "recording_painter.h"
#include "support/CleanStateTest.h"

using namespace engine;
using engine::test::RecordingPainter;

namespace {

// Each label's text is its node's name, and Drawn walks all scenes with a fresh RecordingPainter
// and returns its call log. A test can therefore state the expected drawing order as a plain list
// of names. A null parent makes the label a root of the active scene.
class UiSystemTest : public test_support::CleanStateTest {
 protected:
  Node* Label(Node* parent, const char* name) {
    Node* n = parent ? parent->AddChild(name) : rt.scenes().ActiveScene().CreateRoot(name);
    n->AddComponent<Text>()->text = name;
    return n;
  }
  std::vector<std::string> Drawn() {
    RecordingPainter p;
    UiSystem::Draw(rt.scenes(), p);
    return p.log;
  }
  Runtime rt;
};

TEST_F(UiSystemTest, ScenesInLoadOrderThenRootsThenDepthFirst) {
  Node* a = Label(nullptr, "a");
  Label(a, "a1");
  Label(Label(a, "a2"), "a2x");
  Label(nullptr, "b");
  rt.scenes().Register("Later", [](Scene& s) { s.CreateRoot("c")->AddComponent<Text>()->text = "c"; });
  rt.scenes().LoadSceneNow("Later");
  // Moves a1 behind a2, so the expected order follows the current sibling order, not the order of
  // creation.
  a->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"text:a", "text:a2", "text:a2x", "text:a1", "text:b", "text:c"}));
}

TEST_F(UiSystemTest, SortingOrderOfRootsOutranksSceneOrder) {
  Label(nullptr, "overlay")->sortingOrder = 5;
  Label(nullptr, "a");
  rt.scenes().Register("Later", [](Scene& s) {
    s.CreateRoot("c")->AddComponent<Text>()->text = "c";
    Node* under = s.CreateRoot("under");
    under->AddComponent<Text>()->text = "under";
    // Negative, so this root goes before those of the scene loaded earlier. The roots a and c keep
    // the default order, and between them scene order still decides.
    under->sortingOrder = -1;
  });
  rt.scenes().LoadSceneNow("Later");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"text:under", "text:a", "text:c", "text:overlay"}));
}

TEST_F(UiSystemTest, InactiveDisabledAndInvisibleAreSkipped) {
  Node* a = Label(nullptr, "a");
  Label(a, "hidden")->SetActive(false);
  Label(a, "disabled")->GetComponent<Text>()->SetEnabled(false);
  Node* faded = Label(a, "faded");
  // The group sits on the labelled node itself, so it hides that node's own text as well as the
  // child below.
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  Label(faded, "under faded");
  Label(a, "clear")->GetComponent<Text>()->color.a = 0;
  // Fainter than one step of 8-bit alpha: a fade's tail end shows nothing, so costs nothing.
  Node* faint = Label(a, "faint group");
  faint->AddComponent<CanvasGroup>()->alpha = 0.5f / 255;
  Label(faint, "under faint");
  Label(a, "faint text")->GetComponent<Text>()->color.a = 0.9f / 255;
  Node* faintImage = a->AddChild("faint image");
  // An image would log "tri" rather than a text entry, so the exact list below catches it too.
  faintImage->AddComponent<Image>()->color.a = 0.9f / 255;
  // Exactly one 8-bit step is still drawn, so the cut-off lies just below this value.
  Label(a, "just visible")->GetComponent<Text>()->color.a = 1.0f / 255;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"text:a", "text:just visible"}));
}

TEST_F(UiSystemTest, GroupAlphasMultiplyDownTheTree) {
  Node* outer = rt.scenes().ActiveScene().CreateRoot("outer");
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Node* inner = outer->AddChild("inner");
  inner->AddComponent<CanvasGroup>()->alpha = 0.4f;
  Node* leaf = inner->AddChild("leaf");
  leaf->AddComponent<Image>()->color.a = 0.5f;
  RecordingPainter p;
  UiSystem::Draw(rt.scenes(), p);
  ASSERT_FALSE(p.triangles.empty());
  // 0.5 × 0.4 from the groups times the image's own 0.5 gives 0.1. AlphaAt covers the groups
  // alone, hence 0.2.
  EXPECT_FLOAT_EQ(p.triangles[0].color.a, 0.1f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(leaf), 0.2f);
}

TEST_F(UiSystemTest, ScrollViewsClipTheirContent) {
  Node* view = Label(nullptr, "view");
  view->AddComponent<ScrollRect>();
  Label(view, "row");
  // The view's own text comes before the clip: only its children are clipped, and the clip is
  // popped after them.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"text:view", "clip", "text:row", "unclip"}));
}

}  // namespace
