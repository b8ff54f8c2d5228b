/*
 * Checks the node tree: lookup by path, sibling order, reparenting, rectangles and references.
 * Each test builds its nodes in the active scene of its own Runtime. The expected positions rest
 * on a canvas of 1080 by 1920, whose centre is (540, 960).
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

class NodeTest : public test_support::CleanStateTest {
 protected:
  Runtime rt;
  Scene& scene() { return rt.scenes().ActiveScene(); }
};

TEST_F(NodeTest, FindsByPathAndKeepsSiblingOrder) {
  Node* root = scene().CreateRoot("root");
  Node* a = root->AddChild("a");
  Node* b = root->AddChild("b");
  Node* deep = a->AddChild("x")->AddChild("y");
  EXPECT_EQ(root->Find("a/x/y"), deep);
  EXPECT_EQ(root->Find("a/missing"), nullptr);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  b->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(1), b);
}

TEST_F(NodeTest, ReparentingKeepsOwnershipAndRefusesCycles) {
  Node* root = scene().CreateRoot("root");
  Node* a = root->AddChild("a");
  Node* b = root->AddChild("b");
  a->SetParent(b);
  EXPECT_EQ(a->parent(), b);
  EXPECT_EQ(root->childCount(), 1u);
  // a already sits under b. The call is ignored without an error, and b stays where it was.
  b->SetParent(a);  // would be a cycle
  EXPECT_EQ(b->parent(), root);
  a->SetParent(nullptr);
  EXPECT_EQ(a->parent(), nullptr);
  // The roots are now "root", which still holds b, and the detached a.
  EXPECT_EQ(scene().roots().size(), 2u);
}

TEST_F(NodeTest, StretchedChildCoversItsParentAndCornersFollowScale) {
  Node* root = scene().CreateRoot("root");
  root->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 200});
  Node* child = root->AddChild("c");
  child->rect().Stretch();
  // Centred on (540, 960): 540 - 200 = 340 and 960 - 100 = 860. At half scale the size shrinks
  // around that centre, which moves the corner to (440, 910).
  EXPECT_EQ(child->rect().WorldRect(), (Rect{340, 860, 400, 200}));
  root->rect().localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(child->rect().WorldRect(), (Rect{440, 910, 200, 100}));
}

TEST_F(NodeTest, LocalPositionMovesThePivotWhateverTheAnchors) {
  Node* root = scene().CreateRoot("root");
  root->rect().Stretch();
  Node* c = root->AddChild("c");
  c->rect().anchorMin = c->rect().anchorMax = {1, 1};
  // The anchors are at the parent's top-right corner, yet the position counts from the parent's
  // pivot in its centre.
  c->rect().SetLocalPosition({10, 20, 0});
  EXPECT_FLOAT_EQ(c->rect().localPosition().x, 10);
  EXPECT_FLOAT_EQ(c->rect().WorldPosition().y, 960 + 20);
}

TEST_F(NodeTest, RefTurnsNullWhenItsObjectIsDestroyed) {
  Node* n = scene().CreateRoot("n");
  Ref<Node> ref(n);
  Node::DestroyImmediate(n);
  EXPECT_FALSE(ref);
}

}  // namespace
