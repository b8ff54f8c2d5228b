// 航海指南: the guide to the rules of a voyage, from the home screen and the pause menu. Its
// text is written from the data tables each time it opens (rules::航海指南).
#pragma once

#include "engine/core/component.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine
class DataPool;

class 航海指南 : public engine::Component {
 public:
  const DataPool* data = nullptr;  // the loaded tables (they load after the scene is built)
  engine::Text* 正文 = nullptr;    // inside the scroll view's content
  engine::ScrollRect* 滚动 = nullptr;

  void 打开();
  void 关闭();

 protected:
  // Writes the text and scrolls to its top.
  void OnEnable() override;
};
