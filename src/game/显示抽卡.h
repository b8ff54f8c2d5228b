// 显示抽卡: the panel that presents a draw — the card's picture and caption (or a lone text) rising
// into the middle while it grows and fades in, standing for 0.2 s, then rising on while it shrinks
// and fades out. Then the caller's completion handler runs: the draw's saves the voyage, then
// accepts the next draw.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/task.h"
#include "engine/widgets/graphic.h"
#include "game/rules/Outcome.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

class 显示抽卡 : public engine::Component {
 public:
  using 卡片类型 = rules::卡片类型;
  static constexpr int kKinds = 12;

  // Scene configuration.
  engine::Image* 显示图片 = nullptr;
  engine::Image* 显示框 = nullptr;
  engine::Text* 显示文字 = nullptr;
  engine::Text* 单独文字 = nullptr;
  std::array<engine::Sprite, kKinds> 图片库;  // an empty entry: text only
  std::array<std::string, kKinds> 文字库;
  engine::Vec2 图片尺寸{420, 588};  // the pictures' own size

  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::Node* _rect = nullptr;
  float _endScale = 0.6f;
  int _animTime = 150;

  // Starts the presentation and returns at once.
  void 显示(卡片类型 卡片, std::function<void()> promptEndCallback);
  engine::Task<> ShowTip();
  engine::Task<> CanvasFade(int targetValue, float startScale, float endScale, engine::Vec3 endPos,
                            int timeMillisecond);
  // A presentation is running.
  bool showing() const { return _showing; }

 protected:
  void Awake() override;

 private:
  engine::Task<> Present(卡片类型 卡片, std::function<void()> promptEndCallback);
  bool _showing = false;
};
