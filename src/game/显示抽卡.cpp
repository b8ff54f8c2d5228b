#include "game/显示抽卡.h"

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"

void 显示抽卡::Awake() {
  if (!_canvasGroup) _canvasGroup = node()->GetComponent<engine::CanvasGroup>();
  if (!_rect) _rect = node();
}

void 显示抽卡::显示(卡片类型 卡片, std::function<void()> promptEndCallback) {
  const int k = static_cast<int>(卡片);
  if (!图片库[k]) {
    显示图片->color = engine::Color::Clear();
    单独文字->text = 文字库[k];
    显示文字->text.clear();
    显示框->node()->SetActive(false);
  } else {
    显示图片->color = engine::Color::White();
    显示图片->sprite = 图片库[k];
    显示图片->node()->rect().sizeDelta = 图片尺寸;
    单独文字->text.clear();
    显示文字->text = 文字库[k];
    显示框->node()->SetActive(true);
  }
  _showing = true;
  // Runs detached: the panel is checked for life after every wait.
  static_cast<void>(Present(卡片, std::move(promptEndCallback)));
}

engine::Task<> 显示抽卡::Present(卡片类型, std::function<void()> promptEndCallback) {
  engine::Ref<显示抽卡> self(this);
  co_await ShowTip();
  if (!self) co_return;
  _showing = false;
  // The draw's handler saves the voyage and accepts the next draw (rules::抽卡显示结束).
  if (promptEndCallback) promptEndCallback();
}

engine::Task<> 显示抽卡::ShowTip() {
  engine::Ref<显示抽卡> self(this);
  const float h = _rect->rect().sizeDelta.y;
  const engine::Vec3 top{0, h / 2, 0};
  _rect->rect().SetLocalPosition({0, -h / 2, 0});
  _rect->rect().localScale = {_endScale, _endScale, _endScale};
  co_await CanvasFade(1, 0.6f, 1, {0, 0, 0}, _animTime);
  if (!self) co_return;
  co_await engine::Delay(static_cast<int>(200 / engine::Time::presentationSpeed));
  if (!self) co_return;
  co_await CanvasFade(0, 1, 0.6f, top, _animTime);
}

engine::Task<> 显示抽卡::CanvasFade(int targetValue, float startScale, float endScale, engine::Vec3 endPos,
                                    int timeMillisecond) {
  engine::Ref<显示抽卡> self(this);
  float e = 0;
  const engine::Vec3 start = _rect->rect().localPosition();
  // Ten milliseconds of presentation per wait; a fast presentation covers more of it per wait.
  const float stepMs = 10 * engine::Time::presentationSpeed;
  while (true) {
    const float b = std::min(e / timeMillisecond, 1.0f);
    const float moved = engine::Time::reducedMotion ? 1.0f : b;  // a calm card only fades
    _rect->rect().SetLocalPosition(engine::Lerp(start, endPos, moved));
    const float s = engine::Lerp(startScale, endScale, moved);
    _rect->rect().localScale = {s, s, s};
    _canvasGroup->alpha = engine::Lerp(_canvasGroup->alpha, static_cast<float>(targetValue), b);
    co_await engine::Delay(10);
    if (!self) co_return;
    e += stepMs;
    if (e > timeMillisecond) break;
  }
  // A fast presentation may step over the last blend: end on the targets all the same.
  _rect->rect().SetLocalPosition(endPos);
  _rect->rect().localScale = {endScale, endScale, endScale};
  _canvasGroup->alpha = static_cast<float>(targetValue);
}
