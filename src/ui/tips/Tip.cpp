/*
 * Plays one prompt at a time as a coroutine: ShowTip returns early while _isShowing is set, and
 * ShowRoutine holds that flag across two Slide passes and the wait between them. Awake has to run
 * first, because Slide writes to the box and the canvas group without checking them.
 */
#include "ui/tips/Tip.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/UIManager.h"

namespace {
// Pixel height of the screen the positions are fractions of.
constexpr int kScreenHeight = static_cast<int>(engine::Canvas::kHeight);
}  // namespace

// Integer division gives whole offsets, and the shrinking divisors keep the box moving upwards: a
// height of 1920 would give 192, 240 and 320.
Tip::Tip()
    : _showPos{0, static_cast<float>(kScreenHeight / 10)},
      _staticShowPos{0, static_cast<float>(kScreenHeight / 8)},
      _hidePos{0, static_cast<float>(kScreenHeight / 6)} {}

void Tip::Awake() {
  UIBase::Awake();
  _rect = Bg() ? Bg() : node();
  _image = _rect->GetComponent<engine::Image>();
  _text = _rect->GetComponentInChildren<engine::Text>(true);
  _canvasGroup = CanvasGroup();
}

void Tip::Register() { UIManager::I()->Register<Tip>(this); }

void Tip::ShowTip(const TipPromptEvent& prompt) {
  if (_isShowing) return;
  StartRoutine(ShowRoutine(prompt.Prompt));
}

engine::Routine Tip::ShowRoutine(std::string prompt) {
  _isShowing = true;
  OnShow().Detach();
  _rect->rect().anchoredPosition = _showPos;
  if (_text) _text->text = prompt;
  // With the default times a prompt takes 1.5 + 1 + 1.5 = 4 seconds.
  co_await Slide(_showPos, _staticShowPos, 0, 1, _showTime / 2);
  co_await engine::Wait::Seconds(_staticShowTiem);
  co_await Slide(_staticShowPos, _hidePos, 1, 0, _showTime / 2);
  _isShowing = false;
  OnHide().Detach();
}

// Position and alpha follow the elapsed time linearly, stepped at the end of each frame.
engine::Routine Tip::Slide(engine::Vec2 from, engine::Vec2 to, float fromAlpha, float toAlpha, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime) {
    const float f = elapsed / seconds;
    _rect->rect().anchoredPosition = engine::Lerp(from, to, f);
    _canvasGroup->alpha = engine::Lerp(fromAlpha, toAlpha, f);
    co_await engine::Wait::EndOfFrame();
  }
  // The loop stops before the fraction reaches 1, so the end values are set exactly here, even
  // when seconds is 0.
  _rect->rect().anchoredPosition = to;
  _canvasGroup->alpha = toAlpha;
}
