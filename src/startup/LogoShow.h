// LogoShow: one logo of the start-up logo chain. It fades its canvas group along an alpha curve over
// the curve's length, then starts the next logo; the last one of the chain sets
// GameState::PlayLogoEnd, which the start-up waits for. Once the logos have been seen, a tap or a
// key skips the rest of the chain.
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
  // Until when the value stays what it is at `t`: `t` itself where the curve moves on at once,
  // infinity from the last key on.
  float HeldUntil(float t) const;
};

class LogoShow : public engine::Component {
 public:
  // Scene configuration.
  bool _isChannelLogo = false;
  SDKChannelType _sdkChannel = SDKChannelType::None;
  LogoShow* _next = nullptr;
  engine::CanvasGroup* _canvas = nullptr;
  AlphaCurve _alphaCurve;

  // Kept once the chain has played through: later launches let a tap or a key skip it.
  static constexpr const char* kSeenKey = "LogosSeen";

  bool IsChannel() const { return _isChannelLogo; }
  float showTime() const { return _showTime; }

  // Plays this logo, one frame per pass; at its end starts the next logo, or marks the chain done.
  // A skippable logo ends the whole chain at the frame of a tap or a key.
  engine::Routine Show();
  // Whether this logo and the ones after it give way to a tap or a key.
  void SetChainSkippable(bool skippable);
  // Takes this logo and the ones after it off the screen once the chain has played and is covered:
  // a logo left at the alpha of its last frame would otherwise be drawn under every later frame.
  void HideChain();

 protected:
  // The show time is the time of the curve's last key.
  void Awake() override;

 private:
  float _showTime = 0;
  bool _skippable = false;
};
