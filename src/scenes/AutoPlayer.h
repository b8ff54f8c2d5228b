// Plays by itself with one of the built-in policies (--autoplay): a demo, and a way to watch the
// balance in the window. It taps what a player would, one tap at a time, whenever nothing moves
// on screen, and sails again after each voyage.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/rules/policy/VoyagePolicy.h"

namespace engine {
class Node;
}
class GameController;

class AutoPlayer : public engine::Component {
 public:
  engine::Node* screens = nullptr;         // the root of the four screens
  GameController* controller = nullptr;    // the voyage it plays
  std::unique_ptr<rules::VoyagePolicy> policy;
  float pause = 0.3f;  // presentation seconds between two taps

 protected:
  void Update() override;

 private:
  bool Idle() const;
  bool Shown(const std::string& path) const;
  // Queues the taps of the next move on the screen on show.
  void Plan();
  void PlanVoyageMove();

  std::deque<std::string> _taps;
  float _wait = 0;
  engine::Node* _closing = nullptr;  // a panel on its way out
};
