/*
 * Places a tip, sets its text, restarts its clock and fits the strip to the text. Show and Renew
 * rely on the rectangle and canvas group that Awake finds.
 */
#include "ui/tips/TipItem.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

void TipItem::Awake() {
  _rect = node();
  _canvasGroup = node()->GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = node()->AddComponent<engine::CanvasGroup>();
  // Read before FitToText changes the height, so a strip grown for a long text can shrink back.
  _baseHeight = _rect->rect().sizeDelta.y;
}

void TipItem::Update() { _showTime += engine::Time::Presented(engine::Time::deltaTime); }

void TipItem::Show(int, const std::string& content) {
  _showTime = 0;
  _rect->rect().anchoredPosition = {_showAnchor3d.x, _showAnchor3d.y};
  if (_text) _text->text = content;
  FitToText();
  _canvasGroup->alpha = 1;
}

void TipItem::Renew(const std::string& content) {
  _showTime = 0;
  if (_text) _text->text = content;
  FitToText();
  _canvasGroup->alpha = 1;
}

void TipItem::FitToText() {
  if (!_text || _widthRange.y <= 0) return;
  auto& size = _rect->rect().sizeDelta;
  // With range 480 to 960 and padding 48, a 600-wide text gives 696, a 300-wide one 480.
  size.x = std::clamp(_text->preferredWidth() + 2 * _textPadding, _widthRange.x, _widthRange.y);
  // The label stretches over the strip less its padding, so it wraps at the new width.
  size.y = std::max(_baseHeight, _text->preferredHeight() + _textPadding);
}
