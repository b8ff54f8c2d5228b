// Builder of the rising-tip layer: a stretched root holding the tip area (centred 700 units above
// the bottom, so new tips start at its 500 mark and rise towards the middle) and the TipQueue whose
// template is a navy rounded strip with light text. Call it inside a build scope.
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
