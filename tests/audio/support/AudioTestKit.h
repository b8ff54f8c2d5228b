// Shared pieces of the audio tests: a headless runtime with an in-memory store and a fresh mixer,
// and cheap silent clips of a chosen length (the real sounds are tested on their own).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "support/CleanStateTest.h"
#include "ui/tools/GameState.h"

namespace audiotest {

constexpr double kFrame = 1.0 / 50.0;  // one physics step per frame

inline engine::AudioClipPtr Clip(float seconds, const std::string& name = "clip") {
  constexpr int kRate = 1000;
  return std::make_shared<const engine::AudioClip>(name, std::vector<float>(std::lround(seconds * kRate), 0.1f), 1,
                                                   kRate);
}

class AudioFixture : public test_support::CleanStateTest {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
  static float MixerDb(const std::string& group) {
    float db = 1;
    engine::AudioMixer::Default().GetFloat(group, db);
    return db;
  }

  engine::Runtime rt;
};

}  // namespace audiotest
