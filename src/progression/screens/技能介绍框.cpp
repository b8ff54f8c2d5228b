#include "progression/screens/技能介绍框.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/graphic.h"
#include "progression/data/DataRecords.h"

void 技能介绍框::显示介绍(const Talent_Data& 技能, const engine::Node* 位置) {
  if (技能名称) 技能名称->text = 技能.name_desc;
  if (技能介绍) 技能介绍->text = 技能.CN_desc_1;
  if (_nextLevel) _nextLevel->text = 技能.CN_desc_2;
  engine::RectTransform& box = node()->rect();
  engine::Vec2 at = 位置 ? 位置->rect().WorldPosition() : engine::Vec2{engine::Canvas::kWidth / 2, engine::Canvas::kHeight / 2};
  // Below the plate in the upper half; in the lower half it would cover the rows beneath and the
  // tips, so it stands above the node instead.
  const bool above = 位置 && at.y < engine::Canvas::kHeight / 2;
  box.pivot = {0.5f, above ? 0.0f : 1.0f};
  if (above) at.y += aboveNode;
  // A node near an edge would push the box off the screen: slide it back in, whole. `at` is where
  // the box's pivot goes; its rectangle lies around the pivot.
  // The margin keeps the panel's rim (drawn outside its rectangle) and a little air inside too.
  constexpr float kMargin = 16;
  const engine::Rect r = box.rect();
  at.x = std::clamp(at.x, kMargin - r.x, engine::Canvas::kWidth - kMargin - (r.x + r.width));
  at.y = std::clamp(at.y, kMargin - r.y, engine::Canvas::kHeight - kMargin - (r.y + r.height));
  const engine::Node* parent = node()->parent();
  const engine::Vec2 local = parent ? parent->rect().LocalToWorld().Inverse().Apply(at) : at;
  box.SetLocalPosition({local.x, local.y, 0});
  node()->SetActive(true);
  node()->SetAsLastSibling();
}
