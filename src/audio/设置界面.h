// 设置界面: the game's pop-up panel (the settings, the skill tree's purchase dialog). A dimming veil
// fades in while the content box slides to its rest position and out while it slides away; the
// panel reports when it has fully appeared (true) or is about to disappear (false).
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class Image;
}
class 物体位置变化;

class 设置界面 : public engine::Component {
 public:
  // Scene references and data.
  engine::Image* 背景板 = nullptr;  // the dimming background; its colour is white with the alpha animated
  物体位置变化* 位置 = nullptr;     // moves the content box over its 单次时间
  // Local positions of the box: where it appears from, where it rests, where it disappears to.
  std::array<engine::Vec3, 3> 位置记录{};
  engine::Event<bool> ShowCloseAction;  // true once fully shown, false just before it deactivates

  // Shows the panel; a hide under way is called off.
  void 出现使用();
  // Hides the panel from wherever the box is now; an appear under way is called off. A panel that
  // is not active has nothing to hide.
  void 消失使用();

  engine::Routine 出现();
  engine::Routine 消失();

 private:
  // Restarts the box's move from `from` to `to`.
  void Move(engine::Vec3 from, engine::Vec3 to);
  void SetBackgroundAlpha(float alpha);
  // Steps t over the move's duration, one physics step at a time, with the background following.
  engine::Routine Fade(bool appearing);
};
