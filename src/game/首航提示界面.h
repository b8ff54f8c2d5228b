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
struct DataPool;

class 首航提示界面 : public engine::Component {
 public:
  static constexpr const char* kKey = "FirstHints";  // bit per 首航提示 once shown

  engine::Node* 面板 = nullptr;  // shown while a hint is on show; this component sits on its parent
  engine::Text* 文字 = nullptr;
  ISaveStore* store = nullptr;
  const DataPool* data = nullptr;
  std::function<bool()> busy;  // the screen is in a transition or a card display

  // Queues every hint of `hints` (bits of 首航提示) not shown yet.
  void 提示(int hints);
  // Closes the hint on show; the next one queued follows.
  void 知道了();
  // Every hint shows again on the next voyage (the settings' button).
  static void 重新显示(ISaveStore& store);
  bool Shown(rules::首航提示 hint) const;
  // A hint is due and about to show (the screen is still busy, or it shows next frame).
  bool due() const { return _running && 面板 && !面板->activeSelf(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Run();
  engine::Routine ShowNext();
  std::deque<rules::首航提示> _queue;
  bool _running = false;
};
