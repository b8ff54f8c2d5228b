// The headless backend: frames on the virtual clock, with the widgets' input wired in.
#include "engine/backend/headless_backend.h"

#include <gtest/gtest.h>

#include <new>

#include "engine/backend/sdl/backends.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// Asks for the quit from inside the frame whose number matches, so that frame still finishes: with
// frame = 8, Run returns with the counter at 8 and not 9.
class QuitAtFrame : public Component {
 public:
  long frame = 0;

 protected:
  void Update() override {
    if (Time::frameCount == frame) Application::Quit();
  }
};

class HeadlessBackendTest : public test_support::CleanStateTest {
 protected:
  HeadlessBackendTest() {
    Node* n = rt.scenes().ActiveScene().CreateRoot("button");
    // The button covers 200 by 200 units in the canvas's bottom-left corner, so a tap at (100,
    // 100) lands on it.
    n->rect().Place({0, 0}, {0, 0}, {200, 200});
    n->AddComponent<Image>();
    n->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
  }
  Runtime rt;
  // Declared after rt and so destroyed before it: in these tests the backend goes first, while its
  // runtime still lives.
  HeadlessBackend backend;
  int clicks = 0;
};

TEST_F(HeadlessBackendTest, AttachWiresPointerInputAndDetachRemovesIt) {
  backend.Attach(rt);
  EventSystem::Tap({100, 100});
  backend.Run(1);
  EXPECT_EQ(clicks, 1);
  backend.Detach();
  EventSystem::Tap({100, 100});
  // Ticked directly because the backend no longer drives rt. The tap is made again, but nothing
  // carries it to the button, so the count stays at 1.
  rt.Tick(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HeadlessBackendTest, AttachingTwiceDoesNotDeliverTwice) {
  backend.Attach(rt);
  // A second Attach to the same runtime must not add a second set of hooks, or one tap would count
  // as two clicks.
  backend.Attach(rt);
  EventSystem::Tap({100, 100});
  backend.Run(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HeadlessBackendTest, RunStopsAtTheFrameCountOrAtQuit) {
  backend.Attach(rt);
  backend.Run(5, 0.5);
  EXPECT_EQ(Time::frameCount, 5);
  EXPECT_DOUBLE_EQ(Time::time, 2.5);
  // The counter goes on from 5, so quitting at 8 takes three more frames.
  rt.scenes().ActiveScene().CreateRoot("quitter")->AddComponent<QuitAtFrame>()->frame = 8;
  backend.Run();
  EXPECT_EQ(Time::frameCount, 8);
}

using BackendLifetimeTest = test_support::CleanStateTest;

TEST_F(BackendLifetimeTest, OutlivingItsRuntimeIsHarmlessAndItServesTheNextOne) {
  HeadlessBackend backend;
  {
    Runtime rt;
    backend.Attach(rt);
    rt.Tick(1.0 / 60);
  }
  backend.Detach();  // its runtime is gone: nothing to take its hooks from
  Runtime next;
  int clicks = 0;
  Node* n = next.scenes().ActiveScene().CreateRoot("button");
  n->rect().Place({0, 0}, {0, 0}, {200, 200});
  n->AddComponent<Image>();
  n->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  backend.Attach(next);
  EventSystem::Tap({100, 100});
  backend.Run(1);
  EXPECT_EQ(clicks, 1) << "the pointer input reaches the new runtime, once";
  EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(BackendLifetimeTest, MakeBackendGivesTheKindAskedFor) {
  EXPECT_NE(dynamic_cast<HeadlessBackend*>(MakeBackend(BackendKind::Headless).get()), nullptr);
  auto offscreen = MakeBackend(BackendKind::Offscreen);
  auto* pictures = dynamic_cast<OffscreenBackend*>(offscreen.get());
  ASSERT_NE(pictures, nullptr);
  EXPECT_EQ(pictures->width(), 540);
  EXPECT_EQ(pictures->height(), 960);
}

TEST_F(BackendLifetimeTest, LeavingARuntimeAloneThatWasMadeWhereItsOldOneStood) {
  HeadlessBackend backend;
  // A raw byte array has no alignment of its own beyond 1, hence the alignas. With both runtimes
  // at one address, comparing pointers cannot tell the new one from the old.
  alignas(Runtime) unsigned char slot[sizeof(Runtime)];  // both runtimes at one address
  auto* old = new (slot) Runtime;
  backend.Attach(*old);
  // Placement new has no matching delete here, so the destructor is called by hand, and again for
  // the second runtime at the end.
  old->~Runtime();
  auto* next = new (slot) Runtime;
  int frames = 0;
  next->AddHook(FramePhase::Render, [&] { ++frames; });
  backend.Detach();  // its hooks went with the old runtime: the new one's stay
  next->Tick(1.0 / 60);
  EXPECT_EQ(frames, 1);
  next->~Runtime();
}

}  // namespace
