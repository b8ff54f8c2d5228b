#include "progression/screens/成就提示.h"

#include "audio/AudioController.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "ui/effects/CurveAnimation.h"

成就提示::~成就提示() {
  if (instance == this) instance = nullptr;
}

void 成就提示::Start() {
  // Nothing has been shown yet, so there is nothing to fade: the first name shows at once rather
  // than after half a second of an empty banner.
  c = 0;
  // Shown by a name queued before the first frame: keep it up rather than drop the name.
  if (成就单.empty()) node()->SetActive(false);
}

void 成就提示::添加成就(const std::string& 成就名) {
  node()->SetActive(true);
  成就单.push_back(成就名);
}

void 成就提示::成就达成(const std::string& 成就名) {
  if (成就名称) 成就名称->text = 成就名;
  if (位移) {
    位移->SetEnabled(false);  // restarts the entrance even when the last one is still running
    位移->SetEnabled(true);
  }
  if (组) 组->alpha = 1;
  t = 停留时间;
  c = 1;
  if (AudioController* player = AudioController::main) player->Play(player->成就tips);
  node()->SetActive(true);
}

void 成就提示::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime;
  if (t > 0) {
    t -= step;
    return;
  }
  if (组) 组->alpha = c;
  if (c <= 0) {
    if (成就单.empty()) {
      node()->SetActive(false);
    } else {
      const std::string next = 成就单.front();
      成就单.pop_front();
      成就达成(next);
    }
    return;
  }
  c -= 2 * step;
}
