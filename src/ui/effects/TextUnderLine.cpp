#include "ui/effects/TextUnderLine.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

void TextUnderLine::Awake() { underLineText.assign(1, underLineType == UnderLineType::Bottom ? '_' : '-'); }

void TextUnderLine::Start() {
  if (autoLink) CreateLink(linkText, nullptr);
}

int TextUnderLine::LineCount(float widthRatio) {
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  const float n = std::nearbyint(widthRatio);
  return n > 1 ? static_cast<int>(n) : 1;
}

// The engine copies no objects, so the line is a new label with the label's look, covering it.
// Only the text is copied, never this component, so the line cannot underline itself again.
void TextUnderLine::CreateLink(engine::Text* text, std::function<void()> onClickBtn) {
  if (!text) return;
  engine::Node* label = text->node();
  engine::Node* line = label->AddChild("Underline");
  line->rect().localScale = {1, 1, 1};
  line->rect().Stretch();
  auto* copy = line->AddComponent<engine::Text>();
  copy->color = text->color;
  copy->fontSize = text->fontSize;
  copy->hAlign = text->hAlign;
  copy->vAlign = text->vAlign;
  copy->wrap = text->wrap;
  copy->bold = text->bold;
  copy->lineSpacing = text->lineSpacing;
  copy->raycastTarget = false;
  copy->text = underLineText;
  const float one = copy->preferredWidth();
  const int n = one > 0 ? LineCount(text->preferredWidth() / one) : 1;
  std::string row;
  for (int i = 0; i < n; ++i) row += underLineText;
  copy->text = row;
  if (onClickBtn) {
    text->raycastTarget = true;  // labels ignore the pointer by default
    auto* button = label->AddComponent<engine::Button>();
    button->onClick.Add(std::move(onClickBtn));
  }
}
