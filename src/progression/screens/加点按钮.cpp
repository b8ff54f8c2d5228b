/*
 * Shows one skill node and passes taps on to the screen. It keeps no copy of the node's state:
 * each read goes through `tree` and `index`, so both must be set before the first refresh. 前置达成
 * answers whether the node is open and redraws it in the same call.
 */
#include "progression/screens/加点按钮.h"

#include "engine/core/node.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/技能介绍框.h"

namespace {

const engine::Color kLocked = engine::Color::Hex(0x8C8C8C);

// Characters of a UTF-8 text (not bytes): the plate is sized by them.
size_t Characters(const std::string& text) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so a three-byte Chinese character
  // counts once.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

const progression::SkillNode& 加点按钮::节点() const { return tree->model.所有按钮.at(index); }

bool 加点按钮::点满() const { return 节点().点满(); }

bool 加点按钮::前置达成() {
  const progression::SkillTree& model = tree->model;
  const bool open = model.前置达成(index);
  if (图片) 图片->color = open ? engine::Color::White() : kLocked;
  if (_lockMark) _lockMark->SetActive(!open);
  const progression::SkillNode& n = 节点();
  if (显示等级) 显示等级->text = std::to_string(n.当前等级) + "/" + std::to_string(n.最大等级);
  const Talent_Data* top = model.行(index, n.最大等级);
  if (_nameText) _nameText->text = top ? top->name_desc : std::string();
  if (显示描述) {
    显示描述->text = top ? top->CN_desc_1 : std::string();
    if (显示底板) {
      const float font = static_cast<float>(显示描述->fontSize);
      // At font size 26, 11 characters give 11.5 * 26 = 299 wide; with a limit of 300, a twelfth
      // (325) makes the text wrap.
      engine::Vec2 size{(static_cast<float>(Characters(显示描述->text)) + 0.5f) * font, font * 1.6f};
      if (_plateMaxWidth > 0 && size.x > _plateMaxWidth) {
        const float inner = _plateMaxWidth - 16;  // the label's inset on the plate
        const float lines = engine::TextMetrics::Current().Measure(显示描述->text, 显示描述->style(), inner).y;
        size = {_plateMaxWidth, lines + font * 0.6f};
      }
      显示底板->rect().sizeDelta = size;
    }
  }
  return open;
}

void 加点按钮::点击加点() {
  if (tree) tree->点击加点(index);
}

void 加点按钮::显示介绍() {
  if (!tree || !介绍) return;
  if (const Talent_Data* row = tree->model.行(index, 节点().当前等级)) 介绍->显示介绍(*row, 显示底板);
}
