// Pointer input: which widget a press lands on, and the events it gets.
#include "engine/widgets/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_system.h"
#include "support/CleanStateTest.h"

using namespace engine;

namespace {

// Records the raw events it receives.
class Probe : public Component, public IPointerDownHandler, public IPointerClickHandler, public IDragHandler {
 public:
  // Calls are kept in order of arrival, so tests can check the sequence of events as well as their
  // number.
  std::vector<std::string> calls;
  std::vector<Vec2> dragDeltas;
  void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
  void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
  void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
  void OnDrag(const PointerEventData& e) override {
    calls.push_back("drag");
    // Stored separately so that the movement reported by each drag event can be checked.
    dragDeltas.push_back(e.delta);
  }
  void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }
};

class EventSystemTest : public test_support::CleanStateTest {
 protected:
  // The runtime is declared further down but, as a member, is already constructed when this body
  // runs.
  EventSystemTest() { UiSystem::Install(rt); }

  // An image covering `r` (canvas units) under `parent` (nullptr: a new root of the active scene).
  Node* Box(const char* name, Rect r, Node* parent = nullptr) {
    Node* n = parent ? parent->AddChild(name) : rt.scenes().ActiveScene().CreateRoot(name);
    // With anchors and pivot at the lower left, the position is the box's lower left corner and
    // the size delta is its full size, so r can be used directly as canvas coordinates.
    n->rect().anchorMin = n->rect().anchorMax = n->rect().pivot = {0, 0};
    n->rect().anchoredPosition = {r.x, r.y};
    n->rect().sizeDelta = {r.width, r.height};
    n->AddComponent<Image>();
    return n;
  }
  // Turns a miss into "none", so that hits and misses can be compared in the same tables.
  std::string HitName(Vec2 p) {
    Node* n = EventSystem::RaycastTop(p);
    return n ? n->name : "none";
  }

  Runtime rt;
};

TEST_F(EventSystemTest, TopmostRaycastTargetWins) {
  // Later roots lie over earlier ones, and a child lies over its parent. The point (300, 300) is
  // inside both back and front, and front wins because it was created later.
  Node* back = Box("back", {0, 0, 400, 400});
  Node* child = Box("child", {50, 50, 100, 100}, back);
  Node* front = Box("front", {200, 200, 400, 400});
  // A local type that hides the Probe component within this test.
  struct Probe {
    Vec2 at;
    const char* expected;
  };
  for (auto [at, expected] : {Probe{{10, 10}, "back"}, Probe{{60, 60}, "child"}, Probe{{300, 300}, "front"},
                              Probe{{500, 500}, "front"}, Probe{{700, 700}, "none"}})
    EXPECT_EQ(HitName(at), expected) << at.x << "," << at.y;
  (void)child;
  (void)front;
}

TEST_F(EventSystemTest, SkippedTargetsLetTheHitFallThrough) {
  struct Case {
    const char* what;
    void (*change)(Node* front);
    const char* expected;
  };
  // Each change is applied to the front box, and the expected name tells whether the press still
  // lands on it or passes to the box behind.
  const Case cases[] = {
      {"as is", [](Node*) {}, "front"},
      {"inactive", [](Node* f) { f->SetActive(false); }, "back"},
      {"inactive parent", [](Node* f) { f->parent()->SetActive(false); }, "back"},
      {"not a raycast target", [](Node* f) { f->GetComponent<Image>()->raycastTarget = false; }, "back"},
      {"graphic disabled", [](Node* f) { f->GetComponent<Image>()->SetEnabled(false); }, "back"},
      {"group not blocking", [](Node* f) { f->parent()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "back"},
      {"disabled group not blocking", [](Node* f) {
         // A disabled group has no say, so its setting is ignored and the front box is hit as
         // before.
         auto* g = f->parent()->AddComponent<CanvasGroup>();
         g->blocksRaycasts = false;
         g->SetEnabled(false);
       }, "front"},
      // Not interactable still blocks (a modal page swallows presses); only its controls do nothing.
      {"group not interactable", [](Node* f) { f->AddComponent<CanvasGroup>()->interactable = false; }, "front"},
      {"transparent", [](Node* f) { f->GetComponent<Image>()->color.a = 0; }, "front"},
  };
  for (const Case& c : cases) {
    // Starts each case from an empty scene, so a change made by one case cannot affect the next.
    rt.scenes().ActiveScene().Clear();
    Box("back", {0, 0, 400, 400});
    Node* holder = rt.scenes().ActiveScene().CreateRoot("holder");
    // The holder fills the canvas, so the front box keeps the same coordinates as if it were a
    // root, while still having a parent that cases can change.
    holder->rect().Stretch();
    Node* front = Box("front", {100, 100, 200, 200}, holder);
    c.change(front);
    // The point lies inside both boxes, so a skipped front box gives "back" and not "none".
    EXPECT_EQ(HitName({150, 150}), c.expected) << c.what;
  }
}

TEST_F(EventSystemTest, LaterScenesAreOnTopAndRotationCounts) {
  // Registering only stores the builder under its name; the scene's nodes appear when it is loaded
  // below.
  rt.scenes().Register("Overlay", [](Scene& s) {
    Node* n = s.CreateRoot("overlay");
    n->rect().Place({0, 0}, {0, 0}, {100, 100});
    n->AddComponent<Image>();
  });
  Box("base", {0, 0, 1080, 1920});
  rt.scenes().LoadSceneNow("Overlay");
  EXPECT_EQ(HitName({50, 50}), "overlay");
  // The base is still hit outside the overlay, so loading the second scene left the first in
  // place.
  EXPECT_EQ(HitName({150, 150}), "base");

  Node* bar = Box("bar", {500, 500, 400, 40});
  // Moving the pivot to the middle changes what the position means, so it is then set to the
  // centre of the same box, (700, 520). The rotation turns around that point.
  bar->rect().pivot = {0.5f, 0.5f};
  bar->rect().anchoredPosition = {700, 520};
  bar->rect().localEulerAngles.z = 90;  // now 40 wide, 400 tall around (700, 520)
  // Rotated, the bar spans x from 680 to 720 and y from 320 to 720, so this point is inside only
  // because of the rotation. The next point was inside the unrotated bar and now misses it.
  EXPECT_EQ(HitName({700, 700}), "bar");
  EXPECT_EQ(HitName({850, 520}), "base");
}

TEST_F(EventSystemTest, ARootWithAHigherSortingOrderTakesTapsOverLaterScenes) {
  Node* pages = Box("pages", {0, 0, 1080, 1920});
  // Raised above the default so that this root outranks the scene loaded after it. Without it the
  // later scene would win.
  pages->sortingOrder = 10;
  rt.scenes().Register("Game", [](Scene& s) {
    Node* n = s.CreateRoot("game");
    n->rect().Place({0, 0}, {0, 0}, {100, 100});
    n->AddComponent<Image>();
  });
  rt.scenes().LoadSceneNow("Game");
  EXPECT_EQ(HitName({50, 50}), "pages");
  // An inactive root takes no hits whatever its order, so the tap reaches the scene below.
  pages->SetActive(false);
  EXPECT_EQ(HitName({50, 50}), "game");
}

TEST_F(EventSystemTest, ScrollViewContentOnlyTakesHitsInsideTheView) {
  Node* view = Box("view", {0, 0, 500, 500});
  view->AddComponent<ScrollRect>();
  Box("item", {0, 400, 500, 300}, view);  // sticks out above the view
  // This point is inside both the view and the item. The next one is inside the item only, in the
  // part above y = 500, and the view cuts hits off there.
  EXPECT_EQ(HitName({100, 450}), "item");
  EXPECT_EQ(HitName({100, 600}), "none");
}

TEST_F(EventSystemTest, TapClicksTheButtonOnceAndPointerDownIsSeenThatFrameOnly) {
  Node* n = Box("button", {100, 100, 200, 100});
  auto* button = n->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  // A frame without input first, to show that the flag is not set on its own.
  rt.Tick(1.0 / 60);
  EXPECT_FALSE(EventSystem::pointerDownThisFrame());
  // Press and release are both handled in the next tick, so a single frame yields the complete
  // click.
  EventSystem::Tap({150, 150});
  rt.Tick(1.0 / 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(EventSystem::pointerDownThisFrame());
  // Another frame without input clears the flag and must not repeat the click.
  rt.Tick(1.0 / 60);
  EXPECT_FALSE(EventSystem::pointerDownThisFrame());
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, UnusableButtonsSwallowThePressWithoutClicking) {
  struct Case {
    const char* what;
    void (*change)(Node* top);
  };
  // The two ways to make a button unusable, its own flag and a group's, must behave alike: the
  // upper button ignores the press and the lower one never receives it.
  const Case cases[] = {
      {"button not interactable", [](Node* top) { top->GetComponent<Button>()->interactable = false; }},
      {"group not interactable", [](Node* top) { top->AddComponent<CanvasGroup>()->interactable = false; }},
  };
  for (const Case& c : cases) {
    // Cleared before new counters are made, since the buttons of the previous case hold references
    // to counters that no longer exist.
    rt.scenes().ActiveScene().Clear();
    int under = 0, over = 0;
    Box("under", {0, 0, 400, 400})->AddComponent<Button>()->onClick.Add([&] { ++under; });
    Node* top = Box("top", {100, 100, 200, 200});
    top->AddComponent<Button>()->onClick.Add([&] { ++over; });
    c.change(top);
    EventSystem::Tap({150, 150});
    rt.Tick(1.0 / 60);
    EXPECT_EQ(over, 0) << c.what;
    EXPECT_EQ(under, 0) << c.what;
  }
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
  auto* button = Box("button", {100, 100, 200, 100})->AddComponent<Button>();
  Box("other", {600, 600, 100, 100});
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  // Press and release are sent in separate frames so that the pressed state can be seen in
  // between.
  EventSystem::PointerDown({150, 150});
  rt.Tick(1.0 / 60);
  EXPECT_TRUE(button->pressed());
  // The release lands on a different widget. It ends the pressed state but does not count as a
  // click, which needs both ends on the same button.
  EventSystem::PointerUp({650, 650});
  rt.Tick(1.0 / 60);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->pressed());
}

TEST_F(EventSystemTest, DragGoesToTheNearestDragHandlerAndCancelsTheClick) {
  // The list handles drags and the row inside it holds the button, so one press has to serve
  // either a click on the row or a drag of the list.
  Node* list = Box("list", {0, 0, 600, 600});
  auto* dragProbe = list->AddComponent<Probe>();
  Node* row = Box("row", {0, 0, 600, 100}, list);
  auto* button = row->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  EventSystem::PointerDown({100, 50});
  EventSystem::PointerMove({100, 55});  // under the threshold: still a press
  rt.Tick(1.0 / 60);
  // No "down" either: the row's button took the press, so it did not climb to the list's probe.
  EXPECT_TRUE(dragProbe->calls.empty());
  // This move crosses the threshold and produces both "begin" and the first "drag". The second
  // move adds one more "drag", and the release adds "end".
  EventSystem::PointerMove({100, 80});
  EventSystem::PointerMove({100, 120});
  EventSystem::PointerUp({100, 120});
  rt.Tick(1.0 / 60);
  EXPECT_EQ(dragProbe->calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  // The delta counts from the previous pointer position, 80 - 55 = 25, and not from the press at
  // 50. The small move that stayed below the threshold is therefore not included.
  EXPECT_EQ(dragProbe->dragDeltas.front(), (Vec2{0, 25}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, RawHandlersOnTheHitNodeOrItsParentsGetDownAndClick) {
  Node* panel = Box("panel", {0, 0, 600, 600});
  auto* probe = panel->AddComponent<Probe>();
  // The icon is what the pointer hits, but it has no handlers of its own, so both events go up to
  // the panel's probe.
  Box("icon", {100, 100, 50, 50}, panel);
  EventSystem::Tap({120, 120});
  rt.Tick(1.0 / 60);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "click"}));
}

TEST_F(EventSystemTest, ButtonTintFadesToEachStateAndTheButtonIsUpdatedOnlyMeanwhile) {
  Node* n = Box("button", {100, 100, 200, 100});
  auto* image = n->GetComponent<Image>();
  auto* button = n->AddComponent<Button>();
  button->targetGraphic = image;
  // Lets the button settle in its normal state before the fade is measured.
  rt.Tick(1.0 / 60);
  EXPECT_EQ(image->tint, button->normalColor);
  EXPECT_FALSE(button->updating()) << "an idle button costs nothing per frame";

  EventSystem::PointerDown({150, 150});
  // One frame is shorter than the fade, so the tint is caught between the two colours and the
  // button is still being updated.
  rt.Tick(1.0 / 60);
  EXPECT_TRUE(button->updating());
  EXPECT_NE(image->tint, button->normalColor);
  EXPECT_NE(image->tint, button->pressedColor) << "half way through the fade";
  rt.Advance(button->fadeDuration);
  EXPECT_EQ(image->tint, button->pressedColor);
  // Updating stops as soon as the colour is reached; the per-frame cost exists only during a fade.
  EXPECT_FALSE(button->updating());

  EventSystem::PointerUp({150, 150});
  // The extra frame covers the tick that handles the release and starts the fade.
  rt.Advance(button->fadeDuration + 1.0 / 60);
  EXPECT_EQ(image->tint, button->normalColor);

  // Changed while the button is idle and no pointer event follows, so the change itself must wake
  // the button for its fade.
  button->interactable = false;
  rt.Advance(button->fadeDuration + 1.0 / 60);
  EXPECT_EQ(image->tint, button->disabledColor);
  // The tint also affects transparency: the disabled colour's alpha reaches the colour that is
  // drawn.
  EXPECT_EQ(image->DrawColor(1).a, button->disabledColor.a);
  EXPECT_FALSE(button->updating());
}

TEST_F(EventSystemTest, ButtonTintFollowsTheCanvasGroupsAbove) {
  Node* panel = Box("panel", {0, 0, 600, 600});
  auto* group = panel->AddComponent<CanvasGroup>();
  Node* n = Box("button", {100, 100, 200, 100}, panel);
  auto* button = n->AddComponent<Button>();
  button->targetGraphic = n->GetComponent<Image>();
  // Without a fade the target colour applies at once, so the checks below need no waiting.
  button->fadeDuration = 0;
  rt.Tick(1.0 / 60);
  struct Case {
    const char* change;
    std::function<void()> apply;
    Color shown;
  };
  // The cases build on each other and must stay in this order. The group remains non-interactable
  // while it is disabled, which is why enabling it again brings the disabled colour back.
  const Case cases[] = {
      {"group not interactable", [&] { group->interactable = false; }, button->disabledColor},
      {"group disabled", [&] { group->SetEnabled(false); }, button->normalColor},
      {"group enabled again", [&] { group->SetEnabled(true); }, button->disabledColor},
      {"group interactable", [&] { group->interactable = true; }, button->normalColor},
  };
  for (const Case& c : cases) {
    // No tick runs between the change and the check, so a change in the group has to reach the
    // button below it immediately.
    c.apply();
    EXPECT_EQ(button->targetGraphic->tint, c.shown) << c.change;
  }
  EXPECT_FALSE(button->updating());
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
  Node* n = Box("toggle", {100, 100, 100, 100});
  Node* check = Box("check", {10, 10, 80, 80}, n);
  auto* toggle = n->AddComponent<Toggle>();
  toggle->graphic = check->GetComponent<Image>();
  // The check mark covers the tapped point. Taking it out of hit testing lets the tap land on the
  // toggle's own image.
  check->GetComponent<Image>()->raycastTarget = false;
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  // The toggle starts off, and by the end of this frame its graphic must be hidden to match.
  rt.Tick(1.0 / 60);
  EXPECT_FALSE(toggle->graphic->enabled());
  EventSystem::Tap({150, 150});
  rt.Tick(1.0 / 60);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->graphic->enabled());
  // Changes the state and the graphic but tells no listener, so seen keeps only the entry from the
  // tap.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  EXPECT_FALSE(toggle->graphic->enabled());
}

}  // namespace
