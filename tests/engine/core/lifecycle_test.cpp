// Pins the order of the component hooks with a probe that records every call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// The probes' shared log. It is a global pointer because a component has no link to the fixture
// that watches it; null means nobody is listening.
std::vector<std::string>* g_calls = nullptr;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag(std::move(tag)) {}
  std::string tag;

 protected:
  // Adds "tag.hook", so Awake on a probe tagged p is logged as "p.Awake". The null check lets
  // hooks that fire while the fixture is being torn down go unrecorded.
  void Rec(const char* hook) {
    if (g_calls) g_calls->push_back(tag + "." + hook);
  }
  void Awake() override { Rec("Awake"); }
  void Start() override { Rec("Start"); }
  void OnEnable() override { Rec("OnEnable"); }
  void OnDisable() override { Rec("OnDisable"); }
  void Update() override { Rec("Update"); }
  void FixedUpdate() override { Rec("FixedUpdate"); }
  void OnDestroy() override { Rec("OnDestroy"); }
};

// Overrides no hook at all, which makes it the component with nothing to do per frame.
class Quiet : public Component {};

// calls is declared before rt, so it is destroyed after it. The destructor body runs ahead of both
// and clears g_calls, so hooks fired by the dying runtime are not logged.
class LifecycleTest : public test_support::CleanStateTest {
 protected:
  void SetUp() override { g_calls = &calls; }
  // Hands over the log and leaves it empty, so a comparison covers just the hooks fired since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
  Runtime rt;

 public:
  ~LifecycleTest() override { g_calls = nullptr; }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AddedToActiveNodeAwakesEnablesThenStartsBeforeFirstUpdate) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  n->AddComponent<Probe>("p");
  EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
  rt.Tick(0.01);  // no physics step yet (0.01 < 0.02)
  EXPECT_EQ(Take(), (Calls{"p.Start", "p.Update"}));
  // The two ticks add up to 0.03, room for one 0.02 step, so exactly one FixedUpdate is expected,
  // ahead of Update.
  rt.Tick(0.02);
  EXPECT_EQ(Take(), (Calls{"p.FixedUpdate", "p.Update"}));
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstPhysicsStep) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  n->AddComponent<Probe>("p");
  // Drops Awake and OnEnable, which AddComponent already ran.
  Take();
  // A full 0.02 step makes physics due in the component's first frame, the one case where
  // FixedUpdate could overtake Start.
  rt.Tick(0.02);
  EXPECT_EQ(Take(), (Calls{"p.Start", "p.FixedUpdate", "p.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesSubtreeAndReactivationDoesNotStartAgain) {
  Node* root = rt.scenes().ActiveScene().CreateRoot("root");
  Node* child = root->AddChild("child");
  root->AddComponent<Probe>("a");
  child->AddComponent<Probe>("b");
  rt.Tick(0.01);
  Take();
  // The hooks run inside SetActive, parent before child; no tick is needed to see them.
  root->SetActive(false);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "b.OnDisable"}));
  rt.Tick(0.02);
  EXPECT_TRUE(Take().empty());
  root->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable", "b.OnEnable"}));
  rt.Tick(0.02);
  // A tick goes phase by phase over the components: both FixedUpdates come before the first
  // Update. No second Start appears after the reactivation.
  EXPECT_EQ(Take(), (Calls{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
}

// A parent that hides or shows its children from its own hooks: a child hidden in the parent's
// OnDisable is disabled with it (and stays hidden when the parent comes back); one shown in the
// parent's OnEnable is enabled once.
TEST_F(LifecycleTest, ChildrenSwitchedFromTheParentsHooksAreDisabledAndEnabledOnce) {
  // Both overrides log through Probe before switching the child, so the parent's entry comes ahead
  // of the child's.
  class Parent : public Probe {
   public:
    using Probe::Probe;
    Node* hideOnDisable = nullptr;
    Node* showOnEnable = nullptr;

   protected:
    void OnEnable() override {
      Probe::OnEnable();
      if (showOnEnable) showOnEnable->SetActive(true);
    }
    void OnDisable() override {
      Probe::OnDisable();
      if (hideOnDisable) hideOnDisable->SetActive(false);
    }
  };
  Node* root = rt.scenes().ActiveScene().CreateRoot("root");
  Node* hidden = root->AddChild("hidden");
  Node* grandchild = hidden->AddChild("grandchild");
  Node* shown = root->AddChild("shown");
  auto* parent = root->AddComponent<Parent>("p");
  hidden->AddComponent<Probe>("h");
  grandchild->AddComponent<Probe>("g");
  shown->AddComponent<Probe>("s");
  parent->hideOnDisable = hidden;
  rt.Tick(0.01);
  Take();

  root->SetActive(false);
  // The parent's hook hides "hidden" while root's own deactivation is under way, and that
  // deactivation covers the same subtree. h and g must still be logged once each.
  EXPECT_EQ(Take(), (Calls{"p.OnDisable", "h.OnDisable", "g.OnDisable", "s.OnDisable"}));
  rt.Tick(0.02);
  EXPECT_TRUE(Take().empty()) << "nothing hidden updates";

  // Root is already inactive, so this only clears the child's own flag and logs nothing. The
  // parent's OnEnable sets it again below.
  shown->SetActive(false);
  parent->showOnEnable = shown;
  root->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"p.OnEnable", "s.OnEnable"}));
  // Its own flag was cleared in OnDisable, so reactivating root does not bring it back, nor the
  // grandchild under it.
  EXPECT_FALSE(hidden->activeSelf());
  rt.Tick(0.02);
  EXPECT_EQ(Take(), (Calls{"p.FixedUpdate", "s.FixedUpdate", "p.Update", "s.Update"}));
}

TEST_F(LifecycleTest, InactiveNodeDefersAwakeUntilActivated) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  n->SetActive(false);
  n->AddComponent<Probe>("p");
  rt.Tick(0.01);
  EXPECT_TRUE(Take().empty());
  n->SetActive(true);
  // Awake is made up for inside SetActive. Start is not in the list because no tick has followed
  // yet.
  EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorStarts) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  n->SetActive(false);
  auto* p = n->AddComponent<Probe>("p");
  // Disabled before the node is first activated. Awake depends on the node alone, while OnEnable
  // and Start also need the component enabled.
  p->SetEnabled(false);
  n->SetActive(true);
  rt.Tick(0.01);
  EXPECT_EQ(Take(), (Calls{"p.Awake"}));
  p->SetEnabled(true);
  rt.Tick(0.02);
  EXPECT_EQ(Take(), (Calls{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  auto* p = n->AddComponent<Probe>("p");
  // Does not keep the node alive: it turns false once the node is really destroyed, which shows
  // when that happens.
  Ref<Node> ref(n);
  rt.Tick(0.01);
  Take();
  Node::Destroy(n);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(p->isActiveAndEnabled());
  // Together with the first tick this makes 0.015, short of a 0.02 step, so no FixedUpdate belongs
  // in the list below.
  rt.Tick(0.005);
  EXPECT_FALSE(ref);
  // Destroyed at the end of the frame: it still updated in it.
  EXPECT_EQ(Take(), (Calls{"p.Update", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildScopeWakesOnlyOnceTheTreeIsComplete) {
  Probe* first = nullptr;
  {
    BuildScope scope;
    Node* n = rt.scenes().ActiveScene().CreateRoot("n");
    first = n->AddComponent<Probe>("a");
    n->AddChild("c")->AddComponent<Probe>("b");
    // Reads the log without taking it, while the scope is still open.
    EXPECT_TRUE(calls.empty());
  }
  // Leaving the scope wakes the components parent first, each with Awake and OnEnable together
  // rather than all Awakes first.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  EXPECT_TRUE(first->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentWithoutUpdateLeavesTheFrameList) {
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  std::vector<Quiet*> quiet;
  for (int i = 0; i < 10; ++i) quiet.push_back(n->AddComponent<Quiet>());
  Probe* probe = n->AddComponent<Probe>("p");
  // 0.02 makes both a physics step and an update due before the lists are checked.
  rt.Tick(0.02);
  for (Quiet* q : quiet) {
    EXPECT_FALSE(q->updating());
    EXPECT_FALSE(q->fixedUpdating());
  }
  EXPECT_TRUE(probe->updating());
  EXPECT_TRUE(probe->fixedUpdating());
  Take();
  rt.Tick(0.02);
  EXPECT_EQ(Take(), (Calls{"p.FixedUpdate", "p.Update"}));
}

// Per-frame work on demand: off, the component leaves the list at once and stays out across a
// disable; on, it is called again from the next frame.
TEST_F(LifecycleTest, SetUpdatingTakesAComponentOffTheFrameListAndBack) {
  // Want lets the test call SetUpdating on the component, and the counter shows whether Update
  // really ran.
  class OnDemand : public Component {
   public:
    int updates = 0;
    void Want(bool on) { SetUpdating(on); }

   protected:
    void Update() override { ++updates; }
  };
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  auto* c = n->AddComponent<OnDemand>();
  rt.Tick(0.01);
  EXPECT_EQ(c->updates, 1);
  c->Want(false);
  EXPECT_FALSE(c->updating());
  rt.Tick(0.01);
  // Re-enabling must not undo the earlier Want(false), so the count stays at 1 after the next
  // tick.
  n->SetActive(false);
  n->SetActive(true);
  rt.Tick(0.01);
  EXPECT_EQ(c->updates, 1);
  c->Want(true);
  EXPECT_TRUE(c->updating());
  rt.Tick(0.01);
  EXPECT_EQ(c->updates, 2);
  n->SetActive(false);
  c->Want(true);
  EXPECT_FALSE(c->updating()) << "an inactive component waits until it is live again";
  n->SetActive(true);
  rt.Tick(0.01);
  EXPECT_EQ(c->updates, 3);
}

TEST_F(LifecycleTest, RuntimeTeardownDestroysEveryAwakeComponent) {
  std::vector<std::string> local;
  // The log moves to a local vector for this test, so Take is of no use here.
  g_calls = &local;
  {
    Runtime::Current().scenes().ActiveScene().CreateRoot("n")->AddComponent<Probe>("p");
    // Unloading runs OnDisable and OnDestroy at once, without waiting for the end of a frame. No
    // tick ran, so Start and Update are absent.
    rt.scenes().UnloadAll();
  }
  EXPECT_EQ(local, (Calls{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
  // local dies with the test body, so the pointer goes back to the fixture's longer-lived log.
  g_calls = &calls;
}

}  // namespace
