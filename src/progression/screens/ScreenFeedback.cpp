#include "progression/screens/ScreenFeedback.h"

#include "audio/AudioController.h"
#include "ui/tips/TipQueue.h"

namespace progression_screens {

void Play(音效 sound) {
  AudioController* player = AudioController::main;
  if (!player) return;
  switch (sound) {
    case 音效::无: return;
    case 音效::游戏通用按钮: player->Play(player->游戏通用按钮); return;
    case 音效::报错音效: player->Play(player->报错音效); return;
    case 音效::使用按钮: player->Play(player->使用按钮); return;
    case 音效::成就tips: player->Play(player->成就tips); return;
  }
}

void ClickSound() {
  if (AudioController* player = AudioController::main) player->通用按钮使用();
}

void BackSound() {
  if (AudioController* player = AudioController::main) player->返回按钮使用();
}

void Tip(const std::string& text) {
  if (!text.empty()) TipQueue::ShowTipAction(text);
}

}  // namespace progression_screens
