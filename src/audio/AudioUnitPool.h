// AudioUnitPool: the pool of audio units the audio manager plays through. Each new unit is a copy
// of the template, registered with the pool so it can find its way back.
#pragma once

#include "audio/AudioUnit.h"
#include "ui/singletons/MonoPool.h"

class AudioUnitPool : public MonoPool<AudioUnit> {
 public:
  // A template of one node with an AudioSource and an AudioUnit, for pools the scene gives none.
  static engine::Node* DefaultUnit(engine::Node* parent);

 protected:
  // Throws std::logic_error when the template is missing or has no AudioUnit on its root.
  AudioUnit* Product() override;
};
