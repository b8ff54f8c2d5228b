/*
 * Checks when singletons and pooled items are found, made, reused or made again. A MonoSingle
 * lives on a scene node, so it needs a running Runtime and disappears with its node, while a
 * SingletonProperty instance stays until Dispose is called. The pool keeps returned items inactive
 * under an anchor node and hands those out before making more.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "support/CleanStateTest.h"
#include "ui/singletons/MonoPool.h"
#include "ui/singletons/MonoSingle.h"
#include "ui/singletons/SingleBase.h"

using namespace engine;

namespace {

// The node made on demand takes this type's name, so renaming the struct means changing the
// expected strings too.
struct UIManager : MonoSingle<UIManager> {
  int creations = 0;
  void OnSingleCreate() override { ++creations; }
};

TEST(MonoSingleTest, CreatesANodeNamedAfterTheTypeWhenNoneIsLoaded) {
  Runtime rt;
  UIManager* m = UIManager::I();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->node()->name, "UIManager");
  EXPECT_EQ(UIManager::I(), m);
  EXPECT_EQ(m->creations, 1);
}

TEST(MonoSingleTest, FindsAPlacedInstanceAndMakesANewOneAfterItsSceneIsGone) {
  Runtime rt;
  auto* placed = rt.scenes().ActiveScene().CreateRoot("managers")->AddComponent<UIManager>();
  EXPECT_EQ(UIManager::I(), placed);
  // The creation hook runs for a placed instance as well, not just for one made on demand.
  EXPECT_EQ(placed->creations, 1);
  // Destroys the node at once. The next I() call must notice that its instance is gone and make a
  // new node instead of returning the dead one.
  Node::DestroyImmediate(placed->node());
  UIManager* again = UIManager::I();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(again->node()->name, "UIManager");
}

struct Item : Component {};

struct ItemPool : MonoPool<Item> {
  int made = 0;
  // Passing no parent makes the template create a scene root, so a freshly made item starts
  // outside the pool's anchor.
  Item* Product() override {
    ++made;
    return Instantiate(_prefab, nullptr)->GetComponent<Item>();
  }
};

class MonoPoolTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override {
    pool = rt.scenes().ActiveScene().CreateRoot("pool")->AddComponent<ItemPool>();
    pool->_prefab = [](Node* parent) {
      Node* n = parent ? parent->AddChild("item") : Runtime::Current().scenes().ActiveScene().CreateRoot("item");
      n->AddComponent<Item>();
      return n;
    };
  }
  Runtime rt;
  ItemPool* pool = nullptr;
};

// An item in use has no parent; returning it switches it off and moves it under the anchor. The
// second GetChild gets the same object, so the count of items made stays at 1.
TEST_F(MonoPoolTest, ReusesAReturnedChild) {
  ASSERT_EQ(pool->childAnchor()->name, "ItemChilds");
  Item* a = pool->GetChild();
  EXPECT_TRUE(a->node()->activeSelf());
  EXPECT_EQ(a->node()->parent(), nullptr);
  pool->BackPool(a);
  EXPECT_FALSE(a->node()->activeSelf());
  EXPECT_EQ(a->node()->parent(), pool->childAnchor());
  EXPECT_EQ(pool->GetChild(), a);
  EXPECT_EQ(pool->made, 1);
}

TEST_F(MonoPoolTest, GetChildsTakesIdleOnesFirstThenMakesNew) {
  // Makes one item ahead. Asking for three then takes that one and makes two more, so the total is
  // 3 and not 4.
  pool->Init(1);
  auto items = pool->GetChilds(3);
  EXPECT_EQ(items.size(), 3u);
  EXPECT_EQ(pool->made, 3);
  EXPECT_TRUE(pool->GetChilds(0).empty());
}

TEST_F(MonoPoolTest, MissingTemplateFailsTheCaller) {
  pool->_prefab = nullptr;
  // Calling an empty std::function throws this. The producing flag must be cleared on the way out,
  // or the pool would seem busy for good.
  EXPECT_THROW(pool->GetChild(), std::bad_function_call);
  EXPECT_FALSE(pool->IsProducting());
}

struct Counter : ISingleton {
  int created = 0;
  void OnSingleCreate() override { ++created; }
};

TEST(SingletonPropertyTest, MakesOneInstanceUntilDisposed) {
  Counter* c = SingletonProperty<Counter>::Instance();
  EXPECT_EQ(SingletonProperty<Counter>::Instance(), c);
  EXPECT_EQ(c->created, 1);
  SingletonProperty<Counter>::Dispose();
  // A count of 1 here belongs to a fresh object. The old pointer is invalid after Dispose and must
  // not be read.
  EXPECT_EQ(SingletonProperty<Counter>::Instance()->created, 1);
  // The instance is not tied to a Runtime, so it is disposed of here to keep it from reaching
  // later tests.
  SingletonProperty<Counter>::Dispose();
}

}  // namespace
