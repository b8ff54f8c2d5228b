// 首航提示界面: the one-time hints of a player's first voyage, over the voyage screen. Each hint
// shows once for good (one prefs key holds which), after the day transition and the card display
// are gone, and goes with a tap or a key; several due at once follow one another.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/routine/routine.h"
#include "game/rules/Guide.h"

namespace engine {
class Text;
}  // namespace engine
class ISaveStore;
class DataPool;

class 首航提示界面 : public engine::Component {
 public:
  static constexpr const char* kKey = "FirstHints";  // bit per 首航提示 once shown

  engine::Node* 面板 = nullptr;  // shown while a hint is on show; this component sits on its parent
  engine::Text* 文字 = nullptr;
  ISaveStore* store = nullptr;
  const DataPool* data = nullptr;
  // The screen is not ready for `hint` yet: a switch, a day transition or a card display for every
  // hint; the event and debuff panels too, except for the event hint, which explains the panel.
  std::function<bool(rules::首航提示)> busy;

  // Queues every hint of `hints` (bits of 首航提示) not shown yet.
  void 提示(int hints);
  // Closes the hint on show; the next one queued follows.
  void 知道了();
  // Every hint shows again on the next voyage (the settings' button).
  static void 重新显示(ISaveStore& store);
  bool Shown(rules::首航提示 hint) const;
  // A hint shows within a frame: a player (or a test) waits for it before the next tap.
  bool due() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Run();
  engine::Routine ShowNext();
  bool Ready(rules::首航提示 hint) const { return !busy || !busy(hint); }
  std::deque<rules::首航提示> _queue;
  bool _running = false;
};
