// LogoShow: one logo of the start-up logo chain. It fades its canvas group along an alpha curve over
// the curve's length, then starts the next logo; the last one of the chain sets
// GameState::PlayLogoEnd, which the start-up waits for.
#pragma once

#include <vector>

#include "channel/SDKChannelType.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class CanvasGroup;
}

// Alpha over seconds: keys joined by straight lines, held flat before the first and after the last.
struct AlphaCurve {
  struct Key {
    float time, value;
  };
  std::vector<Key> keys;  // in ascending time

  float Evaluate(float t) const;
  // Time of the last key (0 without keys).
  float LastKeyTime() const { return keys.empty() ? 0 : keys.back().time; }
};

class LogoShow : public engine::Component {
 public:
  // Scene configuration.
  bool _isChannelLogo = false;
  SDKChannelType _sdkChannel = SDKChannelType::None;
  LogoShow* _next = nullptr;
  engine::CanvasGroup* _canvas = nullptr;
  AlphaCurve _alphaCurve;

  bool IsChannel() const { return _isChannelLogo; }
  float showTime() const { return _showTime; }

  // Plays this logo, one frame per pass; at its end starts the next logo, or marks the chain done.
  engine::Routine Show();

 protected:
  // The show time is the time of the curve's last key.
  void Awake() override;

 private:
  float _showTime = 0;
};
