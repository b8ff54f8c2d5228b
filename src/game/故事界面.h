// 故事界面: a story shown page by page with a typewriter reveal. A tap finishes the page at once
// or turns to the next; after the last page the end trigger runs once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class 故事界面 : public engine::Component {
 public:
  std::vector<std::string> 故事;  // the pages (scene data)
  bool 正在显示 = false;
  float 速度 = 0.5f;  // seconds per revealed character, before the presentation speed
  engine::Text* 文字显示框 = nullptr;
  engine::Node* 翻页 = nullptr;  // page-turn marker, shown once a page is complete
  int 当前页数 = 0;
  engine::Event<> 结束触发;

  void 开始游戏故事();
  // Bound to a tap on the page.
  void 立刻显示();
  void 下一页();
  bool finished() const { return _ended; }

 private:
  engine::Routine Reveal(std::string page);
  void ShowWhole();
  bool _ended = false;
  engine::RoutineHandle _reveal;
};
