// Builder of the rising-tip layer: a stretched root holding the tip area (centred 700 units above
// the bottom, where new tips appear before rising; a screen's TipBand moves it) and the TipQueue
// whose template is an opaque navy strip with a parchment edge and bold light text, as wide as its
// text. The layer takes no taps: the controls beneath stay usable. Call it inside a build scope.
#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

class TipQueue;

// The tip template: the strip with its TipSlider, under `parent`.
engine::Node* BuildTipTemplate(engine::Node* parent);
// The layer as a new root of `scene`, drawn over what was created before it.
TipQueue* BuildTipLayer(engine::Scene& scene);
