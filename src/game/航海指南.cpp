#include "game/航海指南.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/node.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "game/rules/Guide.h"

void 航海指南::打开() { node()->SetActive(true); }

void 航海指南::关闭() { node()->SetActive(false); }

void 航海指南::OnEnable() {
  if (!正文 || !data) return;
  std::string text;
  try {
    for (const rules::GuideSection& section : rules::航海指南(*data)) {
      if (!text.empty()) text += "\n\n";
      text += "【" + section.title + "】\n" + section.body;
    }
  } catch (const std::exception& e) {
    // A table the data check let through without a constant: say so rather than show half a guide.
    engine::DebugLog::Error(std::string("guide: ") + e.what());
    text = "航海指南暂时无法显示：数据表缺少内容。";
  }
  正文->text = text;
  // The scroll range follows the text, never shorter than the view.
  const float view = 滚动 ? 滚动->node()->rect().rect().height : 0;
  正文->node()->rect().sizeDelta.y = std::max(view, 正文->preferredHeight() + 40);
  if (滚动) 滚动->SetVerticalNormalizedPosition(1);
}
