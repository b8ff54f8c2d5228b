/*
 * Drives scene loads and unloads frame by frame. A scene is registered under a name with a builder
 * function; a load request returns an operation at once, and later ticks run the builder and set
 * isDone. Components wake only after their builder has returned. Requests made while a scene
 * wakes, objects made during an unload and builders that throw are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/platform/debug_log.h"
#include "support/CleanStateTest.h"

using SceneManagerTest = test_support::CleanStateTest;

using namespace engine;

namespace {

struct Marker : Component {
  bool woke = false;
  Marker* peer = nullptr;
  bool peerWiredAtAwake = false;
  // Notes whether peer was set at the moment of waking, since a later look at peer could not tell
  // when it was wired.
  void Awake() override {
    woke = true;
    peerWiredAtAwake = peer != nullptr;
  }
};

TEST_F(SceneManagerTest, AdditiveLoadCompletesOverFramesWithReferencesWiredBeforeAwake) {
  Runtime rt;
  rt.scenes().Register("Gaming", [](Scene& s) {
    auto* a = s.CreateRoot("a")->AddComponent<Marker>();
    auto* b = s.CreateRoot("b")->AddComponent<Marker>();
    a->peer = b;  // wired after both exist, before anything wakes
  });
  rt.scenes().ActiveScene().CreateRoot("startup");
  auto op = rt.scenes().LoadSceneAsync("Gaming", true);
  EXPECT_FALSE(op->isDone);
  int frames = 0;
  // The cap of 10 frames lets a load that never completes fail the test instead of hanging it.
  while (!op->isDone && frames < 10) {
    rt.Tick(0.016);
    ++frames;
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_GT(frames, 1);
  EXPECT_EQ(rt.scenes().loaded().size(), 2u);
  auto* m = rt.scenes().FindObjectOfType<Marker>();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->woke);
  // Only a was given a peer, so this also needs the search to return the first root's component.
  EXPECT_TRUE(m->peerWiredAtAwake);

  auto unload = rt.scenes().UnloadSceneAsync("Gaming");
  rt.TickUntil([&] { return unload->isDone; });
  EXPECT_EQ(rt.scenes().FindObjectOfType<Marker>(), nullptr);
}

// Asks for the next scene while it wakes, as a loading step's Awake does.
struct LoadsNext : Component {
  void Awake() override { Runtime::Current().scenes().LoadSceneAsync("Gaming", true); }
};

TEST_F(SceneManagerTest, ALoadRequestedWhileASceneIsBuiltQueuesBehindIt) {
  Runtime rt;
  int startupBuilds = 0, gamingBuilds = 0;
  rt.scenes().Register("Startup", [&](Scene& s) {
    ++startupBuilds;
    // LoadsNext wakes while the Startup load is still under way, so its request has to wait. Each
    // builder must run exactly once: neither load may restart or swallow the other.
    s.CreateRoot("load")->AddComponent<LoadsNext>();
  });
  rt.scenes().Register("Gaming", [&](Scene&) { ++gamingBuilds; });
  auto op = rt.scenes().LoadSceneAsync("Startup", true);
  for (int i = 0; i < 10; ++i) rt.Tick(0.016);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(startupBuilds, 1);
  EXPECT_EQ(gamingBuilds, 1);
  EXPECT_EQ(rt.scenes().loaded().size(), 2u);
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError) {
  Runtime rt;
  // An unregistered name throws at the request itself; there is no operation to carry the error.
  EXPECT_THROW(rt.scenes().LoadSceneAsync("nope"), std::runtime_error);
}

TEST_F(SceneManagerTest, FindObjectOfTypeSkipsInactiveObjects) {
  Runtime rt;
  Node* n = rt.scenes().ActiveScene().CreateRoot("n");
  n->AddComponent<Marker>();
  n->SetActive(false);
  EXPECT_EQ(rt.scenes().FindObjectOfType<Marker>(), nullptr);
}

}  // namespace

namespace {

// Finds a manager anew while being destroyed, as a singleton lookup in OnDestroy does.
struct Reborn : Component {
  // Static, so the count is shared by all instances and survives each of them.
  static inline int made = 0;
  void OnDestroy() override {
    // The old value is compared: at 0, 1 and 2 a replacement is made, at 3 none. The original and
    // three replacements are destroyed, so made ends at 4. Without the cap each teardown would
    // create more work for itself.
    if (made++ < 3) Runtime::Current().scenes().ActiveScene().CreateRoot("again")->AddComponent<Reborn>();
  }
};

TEST_F(SceneManagerTest, ObjectsMadeByTeardownHooksDoNotKeepTheUnloadedSceneAlive) {
  Runtime rt;
  rt.scenes().Register("Gaming", [](Scene& s) { s.CreateRoot("r")->AddComponent<Reborn>(); });
  rt.scenes().LoadSceneNow("Gaming");
  rt.scenes().UnloadAll();
  EXPECT_TRUE(rt.scenes().loaded().empty());
  EXPECT_EQ(rt.scenes().GetSceneByName("Gaming"), nullptr);
  EXPECT_EQ(Reborn::made, 4);
}

}  // namespace

namespace {

TEST_F(SceneManagerTest, ABuilderThatThrowsEndsItsLoadWithTheReason) {
  Runtime rt;
  LogCapture log;
  DebugLog::SetEcho(false);
  rt.scenes().Register("Broken", [](Scene&) { throw std::runtime_error("no table"); });
  // The builder has not run yet, so nothing is thrown here. Its exception is caught during a later
  // tick and ends up in op->error and in the log.
  auto op = rt.scenes().LoadSceneAsync("Broken");
  rt.TickUntil([&] { return op->isDone; }, 10);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(op->error, "no table");
  EXPECT_TRUE(log.Contains("no table"));
  rt.Advance(0.1);  // nothing is retried
}

}  // namespace
