// Debuff提示界面: the panel over the voyage screen that slides in with the tips of the active
// debuffs when one of them is new, and slides out when dismissed. Which debuffs are new and what
// it says is decided by the rules; this panel shows it.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace rules {
struct DebuffPrompt;
}
class 物体位置变化;

class Debuff提示界面 : public engine::Component {
 public:
  static inline Debuff提示界面* instance = nullptr;

  engine::Text* 文字提示 = nullptr;
  engine::Image* 背景板 = nullptr;  // white plate, its alpha animated
  物体位置变化* 位置 = nullptr;      // moves the panel (its own node)
  std::array<engine::Vec3, 3> 位置记录{};  // before sliding in, shown, after sliding out

  // Presents the outcome of a prompt check: opens (or refreshes an open panel) when asked.
  void 显示提示(const rules::DebuffPrompt& prompt);
  // Bound to the dismiss control.
  void 消失使用();
  bool IsOpen() const;

  Debuff提示界面() { instance = this; }
  ~Debuff提示界面() override;

 private:
  engine::Routine Slide(int from, int to, bool appear);
};
