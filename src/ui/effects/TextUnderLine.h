// TextUnderLine: draws an underline (or a strike line through the middle) under a text label by
// laying a row of line characters over it, as wide as the label's text; optionally makes the label
// a button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}

enum class UnderLineType : int { Bottom = 0, Center = 1 };

class TextUnderLine : public engine::Component {
 public:
  engine::Text* linkText = nullptr;
  UnderLineType underLineType = UnderLineType::Bottom;
  bool autoLink = true;  // underline linkText when first activated
  std::string underLineText = "_";

  // Adds the line over `text` (nothing for none); a given onClickBtn makes the label a button.
  void CreateLink(engine::Text* text, std::function<void()> onClickBtn);
  // How many line characters cover a text this many times as wide as one: rounded to nearest,
  // halves to even, at least one.
  static int LineCount(float widthRatio);

 protected:
  void Awake() override;
  void Start() override;
};
