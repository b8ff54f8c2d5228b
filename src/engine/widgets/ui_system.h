// UiSystem: wires the widgets into a runtime. Pointer events are delivered in the pointer phase;
// drawing walks the loaded scenes in order (scenes in load order, roots in order, depth first,
// children after their parent: later is on top) with the canvas-group alpha of each graphic.
#pragma once

#include "engine/core/globals.h"
#include "engine/widgets/colour_map_painter.h"

namespace engine {

class Painter;
class Runtime;
class SceneManager;

class UiSystem {
 public:
  // Resets the pointer state and adds the EventSystem dispatch to the runtime's pointer phase.
  // Call once per runtime (every backend's Attach does it); returns the hook id.
  static int Install(Runtime& runtime);
  // Draws every active, enabled graphic of the loaded scenes.
  static void Draw(const SceneManager& scenes, Painter& painter);
  // Every colour drawn goes through this map while one is set (a theme); empty: colours as they are.
  static inline ColourMap colourMap;

 private:
  static inline const bool _joinsReset = Globals::OnReset([] { colourMap = nullptr; });
};

}  // namespace engine
