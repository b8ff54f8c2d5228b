/*
 * Builds units by copying the template under the pool's anchor. Product registers the unit found
 * on the copy before handing it out, and throws where there is none, so its result is not null.
 */
#include "audio/AudioUnitPool.h"

#include <stdexcept>

#include "engine/core/runtime.h"

engine::Node* AudioUnitPool::DefaultUnit(engine::Node* parent) {
  engine::Node* n = parent->AddChild("AudioUnit");
  n->AddComponent<engine::AudioSource>();
  n->AddComponent<AudioUnit>();
  return n;
}

AudioUnit* AudioUnitPool::Product() {
  if (!_prefab) throw std::logic_error("AudioUnitPool on " + node()->name + " has no unit template");
  engine::Node* copy = engine::Instantiate(_prefab, _ChildAnchor);
  auto* unit = copy ? copy->GetComponent<AudioUnit>() : nullptr;
  if (!unit) throw std::logic_error("AudioUnitPool on " + node()->name + ": the unit template has no AudioUnit");
  unit->Register(this);
  return unit;
}
