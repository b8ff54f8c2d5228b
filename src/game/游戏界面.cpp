/*
 * Paints the voyage screen from the controller's voyage and runs two coroutines over it: the
 * endless picture cycle, started on enable, and the day transition, started on request. Disabling
 * the screen stops both. The reward ad works in two steps: one callback records that the reward
 * was earned, and the close callback acts on that record.
 */
#include "game/游戏界面.h"

#include <tuple>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/platform/announcer.h"
#include "engine/platform/debug_log.h"
#include "engine/widgets/controls.h"
#include "game/GameController.h"
#include "game/rules/StatusText.h"
#include "ui/effects/DelayedImage.h"

游戏界面::游戏界面(GameController& controller) : _controller(controller) { instance = this; }

游戏界面::~游戏界面() {
  if (instance == this) instance = nullptr;
}

void 游戏界面::OnEnable() {
  _isGetReward = false;
  // A transition stopped halfway leaves its overlay up, which would still cover the screen on
  // return.
  HideTransition();
  if (里程UR) 里程UR->SetActive(false);
  StartRoutine(循环显示事件());
  _piaoLiuPing.LoadAd();
}

void 游戏界面::OnDisable() {
  StopAllRoutines();
  // A stopped transition never reaches its own last line, so without this 过渡中 would stay true.
  _transitioning = false;
  _piaoLiuPing.DisposeAllAd(false);
}

void 游戏界面::HideTransition() {
  if (过渡界面) 过渡界面->node()->SetActive(false);
}

void 游戏界面::ShowPicture(int index) { 事件图片显示->sprite = 事件图片[index]; }

void 游戏界面::显示事件() {
  ShowPicture(rules::事件图片序号(_controller.voyage));
}

void 游戏界面::刷新变色() {
  const rules::VoyageState& s = _controller.voyage;
  const std::tuple<engine::Slider*, engine::Text*, int> bars[] = {
      {健康, 健康警示, s.健康}, {物资, 物资警示, s.物资}, {体力, 体力警示, s.体力}};
  for (auto [bar, mark, value] : bars) {
    // One index picks both the colour and the word, so the two cannot disagree.
    const int state = rules::变色序号(value);
    if (bar && bar->fillRect)
      if (auto* fill = bar->fillRect->GetComponent<engine::Image>()) fill->color = 变色组[state];
    if (mark) mark->text = rules::警示文字(state);
  }
}

void 游戏界面::前进() {
  const rules::VoyageState& s = _controller.voyage;
  里程->maxValue = static_cast<float>(s.最大里程);
  里程->SetValueWithoutNotify(s.里程数);
  里程显示->text = rules::里程文字(s.里程数, s.最大里程);
  switch (rules::里程对齐(s.里程数)) {
    case rules::对齐::左: 里程显示->hAlign = engine::HAlign::Left; break;
    case rules::对齐::中: 里程显示->hAlign = engine::HAlign::Center; break;
    case rules::对齐::右: 里程显示->hAlign = engine::HAlign::Right; break;
  }
  engine::DebugLog::Info("里程数 " + rules::ShortNumber(s.里程数));
}

void 游戏界面::显示里程图片(int number) {
  // The delayed hide sits on the picture's node or on the holder around it and the rare effect.
  engine::Node* holder = 里程图片->node();
  auto* delayed = holder->GetComponent<图片延迟消失>();
  if (!delayed && holder->parent()) delayed = holder->parent()->GetComponent<图片延迟消失>();
  if (delayed) delayed->修改图片(里程图片库[number], static_cast<float>(engine::Time::PresentationWait(2)));
  if (里程UR) 里程UR->SetActive(number == 0 && !engine::Time::reducedMotion);  // no burst for a calm screen
}

void 游戏界面::过渡界面出现(const std::string& 过渡文字, std::function<void()> 后半) {
  _transitioning = true;
  StartRoutine(过渡(过渡文字, std::move(后半)));
}

void 游戏界面::AnnounceDay() const {
  std::string summary = 过渡天数显示 ? 过渡天数显示->text : std::string();
  if (里程显示) summary += "，" + 里程显示->text;
  const std::pair<const char*, const engine::Text*> values[] = {{"健康", 健康文字}, {"体力", 体力文字}, {"物资", 物资文字}};
  for (auto [name, text] : values)
    if (text) summary += std::string("，") + name + " " + text->text;
  if (事件显示) summary += "，当前事件：" + 事件显示->text;
  engine::Announcer::Say(summary);
}

// Fades the overlay in, holds it, then fades it out. 后半 runs only at full alpha, so the screen
// changes to the new day while covered. The mileage is copied before that, so the overlay keeps
// the figure from the start of the transition.
engine::Routine 游戏界面::过渡(std::string 过渡文字, std::function<void()> 后半) {
  过渡界面->node()->SetActive(true);
  过渡天数显示->text = std::move(过渡文字);
  过渡里程显示->text = 里程显示->text;
  const auto step = [] { return engine::Time::FadeStep(0.4f); };
  float t = 0;
  while (t < 1) {
    过渡界面->alpha = t;
    t += step();
    co_await engine::Wait::FixedStep();
  }
  过渡界面->alpha = 1;
  co_await engine::Wait::Seconds(engine::Time::PresentationWait(0.6));
  if (后半) 后半();
  // Comes after 后半 because the summary is read from the texts on screen, which 后半 may have
  // changed.
  AnnounceDay();
  t = 0;
  while (t < 1) {
    过渡界面->alpha = 1 - t;
    t += step();
    co_await engine::Wait::FixedStep();
  }
  过渡界面->node()->SetActive(false);
  _transitioning = false;
}

engine::Routine 游戏界面::循环显示事件() {
  const rules::VoyageState& s = _controller.voyage;
  auto anyDebuff = [&s] { return s.体力Debuff || s.健康Debuff || s.物资Debuff; };
  auto stand = [this] { return engine::Wait::Seconds(engine::Time::PresentationWait(事件图片时间)); };
  while (true) {
    co_await engine::Wait::FixedStep();
    if (!node()->activeInHierarchy()) co_return;
    if (!anyDebuff()) {
      ShowPicture(0);
      co_await stand();
      continue;
    }
    // Pointers rather than values: each flag is read again when its turn comes, so a debuff cured
    // during an earlier wait is skipped. With 体力Debuff and 物资Debuff set, the pictures run 1, 4, 3,
    // 4.
    const std::pair<const bool*, int> debuffs[] = {{&s.体力Debuff, 1}, {&s.健康Debuff, 2}, {&s.物资Debuff, 3}};
    for (auto [flag, picture] : debuffs) {
      if (!*flag) continue;
      ShowPicture(picture);
      co_await stand();
      if (anyDebuff()) {
        ShowPicture(4);
        co_await stand();
      }
    }
  }
}

void 游戏界面::OnGetReward() { _isGetReward = true; }

void 游戏界面::OnRewardAdClose() {
  // Closed without a reward: nothing is opened, and another ad is loaded for the next try.
  if (!_isGetReward) {
    _piaoLiuPing.LoadAd();
    return;
  }
  _controller.宝箱按钮方法();
  _isGetReward = false;
}
