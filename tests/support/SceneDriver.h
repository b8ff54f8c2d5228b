// Drives loaded scenes from a test the way a player would: find a node by its path from a scene
// root, tap the middle of its rectangle, and let virtual time pass.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/widgets/event_system.h"

namespace test_support {

// "Root/child/grandchild" across the loaded scenes; nullptr when missing.
inline engine::Node* FindPath(engine::Runtime& rt, const std::string& path) {
  const auto slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (auto& scene : rt.scenes().loaded())
    if (engine::Node* r = scene->FindRoot(root))
      return slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
  return nullptr;
}

// Taps the centre of the node's rectangle and runs the frame that delivers it.
inline void Tap(engine::Runtime& rt, engine::Node* node) {
  engine::EventSystem::Tap(node->rect().WorldRect().center());
  rt.Tick(1.0 / 60);
}

}  // namespace test_support
