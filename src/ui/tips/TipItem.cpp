#include "ui/tips/TipItem.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

void TipItem::Awake() {
  _rect = node();
  _canvasGroup = node()->GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = node()->AddComponent<engine::CanvasGroup>();
}

void TipItem::Update() { _showTime += engine::Time::deltaTime; }

void TipItem::Show(int, const std::string& content) {
  _showTime = 0;
  _rect->rect().anchoredPosition = {_showAnchor3d.x, _showAnchor3d.y};
  if (_text) _text->text = content;
  _canvasGroup->alpha = 1;
}
