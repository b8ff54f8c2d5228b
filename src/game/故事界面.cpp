#include "game/故事界面.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/graphic.h"

namespace {

// Length in bytes of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
  // The high bits of the lead byte give the length: 0xE6 shifted right by 4 is 0xE, so 3 bytes.
  // This keeps the reveal from splitting a character.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return 4;
}

}  // namespace

void 故事界面::开始游戏故事() {
  node()->SetActive(true);
  StopAllRoutines();
  _ended = false;
  文字显示框->text.clear();
  当前页数 = 0;
  正在显示 = true;
  if (故事.empty()) {
    下一页();
    return;
  }
  _reveal = StartRoutine(Reveal(故事[0]));
}

void 故事界面::立刻显示() {
  if (!正在显示) {
    下一页();
    return;
  }
  // The page shows whole at once, not at the reveal's next step: a second tap right after turns
  // this page, never one still being written.
  正在显示 = false;
  StopRoutine(_reveal);
  ShowWhole();
}

void 故事界面::ShowWhole() {
  if (当前页数 >= 0 && 当前页数 < static_cast<int>(故事.size())) 文字显示框->text = 故事[当前页数];
  if (翻页) 翻页->SetActive(true);
}

void 故事界面::下一页() {
  if (_ended) return;
  当前页数 += 1;
  if (当前页数 >= static_cast<int>(故事.size())) {
    _ended = true;
    结束触发();
    return;
  }
  // One reveal at a time: the old page's must not go on writing beside the new one.
  StopRoutine(_reveal);
  正在显示 = true;
  _reveal = StartRoutine(Reveal(故事[当前页数]));
}

engine::Routine 故事界面::Reveal(std::string page) {
  if (翻页) 翻页->SetActive(false);
  // Broken where the whole page breaks: the revealed part never re-flows as it grows.
  page = 文字显示框->WithLineBreaks(page);
  文字显示框->text.clear();
  size_t i = 0;
  while (正在显示 && i < page.size()) {
    co_await engine::Wait::Seconds(engine::Time::PresentationWait(速度));
    // A line break takes no step of its own: it comes with the character after it.
    size_t n = page[i] == '\n' ? 1 : 0;
    if (i + n < page.size()) n += CharLength(static_cast<unsigned char>(page[i + n]));
    n = std::min(n, page.size() - i);
    文字显示框->text.append(page, i, n);
    i += n;
  }
  正在显示 = false;
  ShowWhole();
}
