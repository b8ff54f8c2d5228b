// What the page asks the running game: where a node is, so the browser tests can tap it with the
// browser's own pointer events as a player would, and what its label says; every shown control's
// hit area; and the texts for the screen reader's live region.
// Browser build only.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/announcer.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/tap_targets.h"

namespace {

// "Root/child/grandchild" across the loaded scenes.
engine::Node* FindPath(const std::string& path) {
  if (!engine::Runtime::Exists()) return nullptr;
  const auto slash = path.find('/');
  for (auto& scene : engine::Runtime::Current().scenes().loaded())
    if (engine::Node* root = scene->FindRoot(path.substr(0, slash)))
      return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
  return nullptr;
}

}  // namespace

// "" when there is no such node, else "<shown 0|1> <x> <y> <width> <height>" in canvas units
// (1080 × 1920, y up), then a tab and the text of the node's label (its own Text, or its child
// "Label"'s, as buttons have). Shown: active, and neither faded out nor fading (its canvas groups
// opaque and taking input), as a player sees it: a page that has gone but is still active, or
// one still fading in, is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_probe_node(const char* path) {
  static std::string answer;
  answer.clear();
  if (const engine::Node* node = FindPath(path ? path : "")) {
    const engine::Rect r = node->rect().WorldRect();
    char text[96];
    const bool shown = node->activeInHierarchy() && engine::CanvasGroup::AlphaAt(node) >= 0.99f &&
                       engine::CanvasGroup::InteractableAt(node);
    std::snprintf(text, sizeof text, "%d %.1f %.1f %.1f %.1f", shown ? 1 : 0, r.x, r.y, r.width, r.height);
    answer = text;
    answer += '\t';
    const engine::Text* label = node->GetComponent<engine::Text>();
    if (!label)
      if (const engine::Node* child = node->Find("Label")) label = child->GetComponent<engine::Text>();
    if (label) answer += label->text;
  }
  return answer.c_str();
}

// The next text for the page's ARIA live region (a tip, the day's summary, the focused control),
// or "" when none is waiting; the page asks a few times a second.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_take_announcement() {
  static std::string answer;
  answer = engine::Announcer::Take();
  return answer.c_str();
}

// Every control shown now with its hit area, one a line: "<path>\t<x> <y> <width> <height>" in
// canvas units (1080 × 1920, y up), so a browser test can check each against a finger.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_probe_tap_targets() {
  static std::string answer;
  answer.clear();
  if (!engine::Runtime::Exists()) return answer.c_str();
  for (const engine::TapTarget& t : engine::TapTargets(engine::Runtime::Current().scenes())) {
    if (!t.shown) continue;
    char rect[96];
    std::snprintf(rect, sizeof rect, "\t%.1f %.1f %.1f %.1f\n", t.hit.x, t.hit.y, t.hit.width, t.hit.height);
    answer += t.path + rect;
  }
  return answer.c_str();
}

// The tap targets of every loaded scene (shown or not) smaller than kMinTapSide either way, one
// "<path> <width> × <height>" line each; "" when every control is big enough for a finger.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_probe_small_tap_targets() {
  static std::string answer;
  answer.clear();
  if (!engine::Runtime::Exists()) return answer.c_str();
  for (const engine::TapTarget& t : engine::TapTargets(engine::Runtime::Current().scenes())) {
    if (t.hit.width + 0.5f >= engine::kMinTapSide && t.hit.height + 0.5f >= engine::kMinTapSide) continue;
    char size[48];
    std::snprintf(size, sizeof size, " %.0f × %.0f\n", t.hit.width, t.hit.height);
    answer += t.path + size;
  }
  return answer.c_str();
}
