/*
 * Forwards sounds and tips to the audio player and the tip queue; without a live AudioController
 * the sounds are skipped, so screens call these without checking first.
 */
#include "progression/screens/ScreenFeedback.h"

#include "audio/AudioController.h"
#include "ui/tips/TipQueue.h"

namespace progression_screens {

void Play(音效 sound) {
  if (AudioController* player = AudioController::main) player->Play(sound);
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
