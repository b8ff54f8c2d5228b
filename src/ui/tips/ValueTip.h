// ValueTip: a signed amount (+3, -1) that floats up from a point of the screen and fades, then goes
// back to its pool.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

class ValueTipManager;

class ValueTip : public engine::Component {
 public:
  int _upOffset = 75;       // how far it rises, canvas units
  float _showTime = 1.5f;   // life time, seconds
  float _yOffset = 0;       // start offset above the given point; editor-set
  int _minTextSize = 40;    // the font size used
  int _maxTextSize = 80;    // unused
  // The pool it returns to; a tip shown for a node floats outside the pool's node and may outlive it.
  engine::Ref<ValueTipManager> _parent;

  void Init(ValueTipManager* manager) { _parent = manager; }
  // Floats `demageValue` up from `position` (canvas space).
  void Show(engine::Vec3 position, int demageValue);
  // The value as shown: "+12", "0", "-3".
  static std::string Format(int value);

 protected:
  void Awake() override;

 private:
  engine::Routine ShowRoutine(engine::Vec3 position, int value);
  void SetWorldPosition(engine::Vec3 position);

  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::Text* _text = nullptr;
  engine::Node* _rect = nullptr;
  engine::Vec3 _yOffsetVector{};
};
