/*
 * Creates one root holding the sound controller, with a child node for each audio source, and
 * hands the sources to the controller before returning it.
 */
#include "scenes/SoundPlayer.h"

#include "audio/AudioController.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace {
constexpr int kEffectPlayers = 4;
}

AudioController* BuildSoundPlayer(engine::Scene& scene) {
  engine::Node* sound = scene.CreateRoot("Sound");
  auto* controller = sound->AddComponent<AudioController>();
  auto* music = sound->AddChild("Music")->AddComponent<engine::AudioSource>();
  // Music starts over at its end; the effect sources leave looping untouched.
  music->loop = true;
  music->outputAudioMixerGroup = "Music";
  controller->背景 = music;
  for (int i = 0; i < kEffectPlayers; ++i) {
    auto* effect = sound->AddChild("Effect")->AddComponent<engine::AudioSource>();
    effect->outputAudioMixerGroup = "UISFX";
    controller->发声.push_back(effect);
  }
  return controller;
}
