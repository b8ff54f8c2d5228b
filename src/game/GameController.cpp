/*
 * Plays a voyage by calling rule functions, which work on the voyage state, and handing the
 * outcomes they return to Present, which turns them into log entries, sounds, tips, panels and
 * screen switches. A faded switch is a routine: it darkens the cover, changes the active screen,
 * runs the handlers queued in 翻页监听 and clears the cover again. Some of those handlers and the day
 * transition call rules themselves, so Present is entered again from callbacks. The voyage belongs
 * to the session and is held here by reference.
 */
#include "game/GameController.h"

#include "audio/AudioController.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "game/Debuff提示界面.h"
#include "game/GameSession.h"
#include "game/ScreenFlow.h"
#include "game/首航提示界面.h"
#include "game/rules/StatusText.h"
#include "game/rules/VoyageLog.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/VoyageSave.h"
#include "game/事件界面.h"
#include "game/显示抽卡.h"
#include "game/游戏界面.h"
#include "game/结束界面.h"
#include "game/货仓界面.h"
#include "game/选择天赋.h"
#include "game/首界面.h"
#include "game/故事界面.h"
#include "progression/data/DataPool.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipQueue.h"
#include "ui/tips/ValueTipManager.h"

GameController::GameController(game::GameSession& session) : voyage(session.voyage), _session(session) {}

rules::VoyageContext& GameController::context() { return _session.context; }

void GameController::Start() {
  for (engine::Node* screen : 界面)
    if (screen) screen->SetActive(false);
  // The loop above tolerates empty slots, but the home entry must be filled before Start runs.
  界面[0]->SetActive(true);
  rules::初始化游戏体力(voyage, context());
  StartRoutine(疲劳值检测());
  if (homeScreen) homeScreen->刷新首界面();
}

// ---- presenting what the rules did ------------------------------------------------------------

void GameController::PlaySound(rules::音效 sound) {
  // With no AudioController present the sound is dropped.
  if (AudioController* a = AudioController::main) a->Play(sound);
}

namespace {

// The day transition's text: the new day and the attributes as they were before its losses.
rules::DayOverlay OverlayOf(const rules::VoyageEvents& events, const rules::VoyageState& s) {
  rules::DayOverlay overlay;
  if (const rules::VoyageEvent* day = events.Find(rules::VoyageEvent::Kind::DayAdvanced)) overlay.游戏天数 = day->id;
  overlay.健康 = s.健康;
  overlay.体力 = s.体力;
  overlay.物资 = s.物资;
  overlay.健康上限 = s.健康上限;
  overlay.体力上限 = s.体力上限;
  overlay.物资上限 = s.物资上限;
  // Works back from the state after the losses by subtracting each change. If 健康 is now 7 after a
  // change of -2, the overlay gets 7 - (-2) = 9.
  for (const rules::VoyageEvent& e : events) {
    if (e.kind != rules::VoyageEvent::Kind::AttributeChanged) continue;
    const int change = static_cast<int>(e.change);
    if (e.attribute == rules::Attribute::健康) overlay.健康 -= change;
    if (e.attribute == rules::Attribute::体力) overlay.体力 -= change;
    if (e.attribute == rules::Attribute::物资) overlay.物资 -= change;
  }
  return overlay;
}

}  // namespace

void GameController::Present(const rules::Outcome& o) {
  // Comes first, so the log and the save are up to date before anything below can call a rule
  // again.
  KeepLog(o);
  const game::ScreenDirections flow = game::DirectionsOf(o.events, _session.data);
  for (rules::音效 sound : flow.sounds) PlaySound(sound);
  if (flow.music && AudioController::main) {
    AudioController* a = AudioController::main;
    a->更换背景音(*flow.music == game::Music::游戏背景音乐 ? a->游戏背景音乐 : a->选择天赋bgm);
  }
  游戏界面* screen = voyageScreen;
  if (screen) {
    using Anchor = game::ValueTip::Anchor;
    // The open hold covers the attribute texts: a covered number's amount would float over the
    // hold's cards, and the hold's own tip already says it in words.
    const bool covered = cargoHold && cargoHold->IsOpen();
    for (const game::ValueTip& v : flow.valueTips) {
      if (covered && v.anchor != Anchor::行动点数) continue;
      // The last case is the fallback: an anchor other than the first three lands on 物资文字, so a
      // new Anchor value needs its own line here.
      engine::Text* anchor = v.anchor == Anchor::行动点数   ? screen->行动点数
                             : v.anchor == Anchor::健康文字 ? screen->健康文字
                             : v.anchor == Anchor::体力文字 ? screen->体力文字
                                                            : screen->物资文字;
      const engine::Vec2 at = anchor->node()->rect().WorldPosition();
      engine::Vec3 position{at.x, at.y, 0};
      if (v.anchor == Anchor::行动点数)
        position = position + engine::Vec3{voyage._valueTipOffset.x, voyage._valueTipOffset.y, voyage._valueTipOffset.z};
      ValueTipManager::ShowTipRectTransform(position, v.amount);
    }
    if (flow.mileageMoved) screen->前进();
    if (flow.mileagePicture) screen->显示里程图片(*flow.mileagePicture);
  }
  if (!flow.tips.empty()) StartRoutine(ShowTips(flow.tips));
  // The callback closes the draw in the rules. KeepLog counts on that and does not save after a
  // drawn card.
  if (flow.card && 显示抽卡界面)
    显示抽卡界面->显示(*flow.card, [this] { rules::抽卡显示结束(voyage, context()); });
  if (flow.eventToShow && eventPanel)
    if (const Events_Data* event = DataPool::Instance().EDPool.find(*flow.eventToShow))
      eventPanel->显示事件(*event);
  if (flow.prompt && debuffPanel) debuffPanel->显示提示(*flow.prompt);
  for (const char* line : flow.logLines) engine::DebugLog::Info(line);
  // A day transition that still stands is taken down before the result appears.
  if (flow.endScreen && endingScreen) {
    if (screen) screen->HideTransition();
    endingScreen->显示结果(*flow.endScreen);
  }
  if (flow.openStory && homeScreen && homeScreen->故事显示)
    if (auto* story = homeScreen->故事显示->GetComponent<故事界面>()) story->开始游戏故事();
  if (flow.确认文字 && 选择天赋界面) 选择天赋界面->确认文字->text = *flow.确认文字;
  if (flow.refreshHome && homeScreen) homeScreen->刷新首界面();
  if (flow.screen) Switch(*flow.screen);
  // The day's losses show once the overlay has covered the screen (its second half refreshes).
  if (!flow.dayTransition)
    显示事件();
  else if (screen)
    screen->过渡界面出现(OverlayOf(o.events, voyage).Text(), flow.secondHalf ? [this] { 进入下一天后半(); } : std::function<void()>());
  // Last: the hints wait for the transition and the card display this record has just started.
  if (flow.hints && 首航提示) 首航提示->提示(flow.hints);
}

void GameController::Switch(const game::ScreenSwitch& to) {
  // This runs at once, ahead of the fade, while the handlers below are only queued.
  if (to.target == game::Screen::选择天赋 && 选择天赋界面) 选择天赋界面->随机天赋();
  // The queue must be filled before the routine starts, because the routine takes all of it at its
  // midpoint. Only a faded switch empties the queue, so a handler needs a switch with `fade` set.
  for (game::AtCover handler : to.handlers) {
    switch (handler) {
      case game::AtCover::开始新游戏: 翻页监听.Add([this] { 开始新游戏(); }); break;
      case game::AtCover::显示结束故事: 翻页监听.Add([this] { 显示结束故事(); }); break;
      case game::AtCover::修改游戏BGM: 翻页监听.Add([this] { 修改游戏BGM(); }); break;
      case game::AtCover::进入游戏: 翻页监听.Add([this] { 进入游戏(); }); break;
    }
  }
  // The enum value doubles as the index into 界面, so the order of Screen and of that array must
  // stay the same.
  const int index = static_cast<int>(to.target);
  if (!to.fade)
    界面[index]->SetActive(true);
  else if (to.objectForm)
    切换界面(界面[index]);
  else
    切换界面(index);
}

// The list is taken by value because the routine goes on after Present has returned and its local
// directions are gone. Delays add up, since each wait begins after the previous tip was handed to
// the queue.
engine::Routine GameController::ShowTips(std::vector<rules::Tip> tips) {
  for (const rules::Tip& tip : tips) {
    if (tip.delaySeconds > 0) co_await engine::Wait::Seconds(engine::Time::PresentationWait(tip.delaySeconds));
    TipQueue::ShowTipAction(tip.Text());
  }
}

void GameController::显示事件() {
  游戏界面* screen = voyageScreen;
  if (!screen) return;
  const std::pair<engine::Slider*, std::pair<int, float>> bars[] = {
      {screen->体力, {voyage.体力, voyage.体力上限}}, {screen->健康, {voyage.健康, voyage.健康上限}}, {screen->物资, {voyage.物资, voyage.物资上限}}};
  // The loop uses one index for bars and texts, so both lists must keep the same order.
  engine::Text* texts[] = {screen->体力文字, screen->健康文字, screen->物资文字};
  for (int i = 0; i < 3; ++i) {
    auto [bar, v] = bars[i];
    // The limit goes in before the value, so the value is set against the current range. Setting
    // it without notifying keeps a refresh from firing the slider's change handlers.
    bar->maxValue = v.second;
    bar->SetValueWithoutNotify(static_cast<float>(v.first));
    texts[i]->text = rules::属性文字(v.first, v.second);
  }
  screen->天数显示->text = rules::天数文字(voyage.游戏天数);
  screen->行动点数->text = rules::行动点文字(voyage.行动点数);
  // Still pressable when dimmed: a press says why nothing is drawn.
  if (screen->抽卡按钮 && screen->抽卡按钮->targetGraphic)
    screen->抽卡按钮->targetGraphic->color.a = rules::能抽卡(voyage) ? 1.0f : 0.45f;
  const rules::DebuffList debuffs = rules::事件显示文字(voyage);
  screen->事件显示->text = debuffs.text;
  screen->事件显示->color = look::HexColor(debuffs.colour);
  // The icons run 健康, 体力, 物资, unlike the bars above, which begin with 体力. An index from one list
  // does not fit the other.
  const bool under[3] = {voyage.健康Debuff, voyage.体力Debuff, voyage.物资Debuff};
  for (int i = 0; i < 3; ++i)
    if (screen->异常图标[i]) screen->异常图标[i]->SetActive(under[i]);
  // Only a counter of exactly 0 shows the button; at 3, for example, it is hidden.
  if (screen->宝箱按钮) screen->宝箱按钮->node()->SetActive(voyage.宝箱天数 == 0);
  screen->刷新变色();
  screen->前进();
}

// ---- the screen switch ------------------------------------------------------------------------

void GameController::切换界面(engine::Node* 使用界面) { StartRoutine(Switch(使用界面, -1)); }

// The null node and the -1 in the other overload mark the unused argument: the routine tests the
// node first and reads the index only when the node is null.
void GameController::切换界面(int 使用界面) { StartRoutine(Switch(nullptr, 使用界面)); }

engine::Routine GameController::Switch(engine::Node* target, int index) {
  // Stays true until the cover is gone again, so switching() spans both fades and the midpoint.
  _switching = true;
  遮挡图片->node()->SetActive(true);
  const auto step = [] { return engine::Time::FadeStep(0.4f); };
  float t = 0;
  while (t < 1) {
    遮挡图片->color = engine::Color::Black().WithAlpha(t);
    t += step();
    co_await engine::Wait::FixedStep();
  }
  // The loop ends before it draws the step that reaches 1, so full black is set here. With a step
  // of 0.4 the alphas drawn are 0, 0.4 and 0.8, and without this line the screens would change
  // behind a cover still partly clear.
  遮挡图片->color = engine::Color::Black();
  for (engine::Node* screen : 界面)
    if (screen) screen->SetActive(false);
  // The handlers of this switch, taken off first: one that starts another switch adds its own
  // handlers for that one.
  const engine::Event<> handlers = std::exchange(翻页监听, engine::Event<>{});
  // The two forms differ in order. The node form activates the screen before the handlers run; the
  // index form activates it afterwards, so its handlers can prepare a screen that is still
  // inactive.
  if (target) {
    target->SetActive(true);
    handlers.Invoke();
  } else {
    handlers.Invoke();
    界面[index]->SetActive(true);
  }
  engine::DebugLog::Info("screen switch: midpoint");
  t = 0;
  while (t < 1) {
    遮挡图片->color = engine::Color::Black().WithAlpha(1 - t);
    t += step();
    co_await engine::Wait::FixedStep();
  }
  // The fade-out also stops short of its last value, so hiding the node removes the remaining
  // tint.
  遮挡图片->node()->SetActive(false);
  _switching = false;
}

void GameController::现隐物体(engine::Node* obj) { obj->SetActive(!obj->activeSelf()); }

void GameController::修改游戏BGM() {
  if (AudioController* a = AudioController::main) a->更换背景音(a->游戏背景音乐);
}

// ---- entering a voyage ------------------------------------------------------------------------

void GameController::进入游戏() {
  // A fixed code takes precedence over a dealt voyage. A readable one stays set, so the next start
  // sails it too. An unreadable one is logged and cleared, so later starts go straight to the
  // usual path.
  if (!fixedCode.empty()) {
    const rules::CodeReading read = rules::ReadVoyageCode(fixedCode, rules::CodeTraits(_session.data));
    if (read.code) return 进入航线(*read.code);
    engine::DebugLog::Warning("voyage code " + fixedCode + ": " + rules::CodeProblemTip(read.problem) +
                              "; the voyage is dealt as usual");
    fixedCode.clear();
  }
  // The random source must be in place before the rule runs. With no energy left the rule is still
  // asked and its answer presented, but no seed is drawn or logged.
  if (voyage.游戏体力 > 0) SeedVoyage();
  Present(rules::进入游戏(voyage, context()));
}

void GameController::SeedVoyage() {
  // A fresh seed comes from the engine's source, so a launch with a seeded engine stays
  // reproducible too; it fits a voyage code.
  const std::uint64_t seed = fixedSeed.value_or(
      static_cast<std::uint64_t>(engine::Random::Range(0, static_cast<int>(rules::kCodeSeedLimit))));
  // value_or evaluates its argument even when fixedSeed is set, so engine::Random gives up one
  // number either way. Turning it into a branch would shift the later draws of a seeded engine.
  rules::SeedVoyage(voyage, seed);
  engine::DebugLog::Info("voyage seed " + std::to_string(seed) + " (play it again with --seed " +
                         std::to_string(seed) + ")");
}

void GameController::进入航线(const rules::VoyageCode& code) {
  if (homeScreen && homeScreen->故事显示) homeScreen->故事显示->SetActive(false);
  Present(rules::进入航线(voyage, context(), code));
}

void GameController::进入天赋选择() {
  if (homeScreen && homeScreen->故事显示) homeScreen->故事显示->SetActive(false);
  Present(rules::进入天赋选择(voyage, context()));
}

void GameController::重新开始游戏() { Switch(game::StartOver()); }

void GameController::ShowTraitsOnVoyageScreen() {
  游戏界面* screen = voyageScreen;
  if (!screen) return;
  for (int k = 0; k < 3; ++k) {
    // A number the pool does not know gives null and blanks the slot's texts, so nothing from the
    // previous voyage stays visible.
    const Character_Traits* trait = DataPool::Instance().CTPool.find(voyage.天赋编号[k]);
    screen->天赋[k]->text = trait ? trait->name_CN : "";
    screen->天赋介绍[k]->text = trait ? trait->desc_CN : "";
    look::FitText(screen->天赋介绍[k], 34, 28);
    // Only the rarity label may be absent; the name and description texts must be set for all
    // three slots.
    if (engine::Text* rarity = screen->天赋稀有度[k]) {
      const int r = rules::RarityOfTrait(voyage.天赋编号[k]);
      rarity->text = trait ? rules::RarityLabel(r) : "";
      rarity->color = look::Legible(look::HexColor(rules::RarityColour(r)), look::kParchment, 4.5f);
    }
  }
}

void GameController::开始新游戏() {
  // The rule changes the voyage first, then the screens are brought in line with it, and the
  // outcome is presented last because it may start tips, panels and a switch on top of them.
  const rules::Outcome o = rules::开始新游戏(voyage, context());
  if (!voyage.voyageCode.empty()) engine::DebugLog::Info("voyage code " + voyage.voyageCode);
  ShowTraitsOnVoyageScreen();
  if (选择天赋界面) 选择天赋界面->同步选择();
  // A panel left over from the previous voyage is hidden before Present, which may open it again
  // for this one.
  if (debuffPanel) debuffPanel->node()->SetActive(false);
  Present(o);
}

void GameController::写入天赋(int 天赋编号) { rules::写入天赋(voyage, context(), 天赋编号); }

void GameController::读取继续游戏() {
  std::optional<rules::Outcome> o = rules::读取继续游戏(voyage, context());
  // Without an outcome there is no voyage to continue: home is refreshed, and neither a seed nor a
  // presentation follows.
  if (!o) {
    if (homeScreen) homeScreen->刷新首界面();
    return;
  }
  // A save with its code goes on with its own stream; an older one gets a fresh seed.
  if (voyage.voyageCode.empty()) SeedVoyage();
  ShowTraitsOnVoyageScreen();
  if (选择天赋界面) 选择天赋界面->同步选择();
  if (debuffPanel) debuffPanel->node()->SetActive(false);
  Present(*o);
}

// ---- a day ------------------------------------------------------------------------------------

void GameController::抽卡动作() { Present(rules::抽卡动作(voyage, context())); }

void GameController::进入下一天() {
  // Without this check a second press could advance another day before the second half of the
  // first one has run.
  if (voyageScreen && voyageScreen->过渡中()) return;
  Present(rules::进入下一天(voyage, context()));
}

// Present hands this to the overlay as a callback when the directions ask for a second half. The
// Present call here then refreshes the status widgets, unless its own outcome starts another
// transition.
void GameController::进入下一天后半() { Present(rules::进入下一天后半(voyage, context())); }

bool GameController::判断游戏结束() {
  rules::Outcome o;
  // The outcome is presented whether or not the voyage has ended, and before the caller gets the
  // answer.
  const bool ended = rules::判断游戏结束(voyage, context(), o);
  Present(o);
  return ended;
}

void GameController::显示结束故事() { PresentEnd(rules::显示结束故事(voyage, context())); }

void GameController::结束游戏(bool 胜利) { PresentEnd(rules::结束游戏(voyage, context(), 胜利)); }

void GameController::KeepLog(const rules::Outcome& o) {
  // If no entry was added, the log has not changed and no second save is needed.
  if (!rules::AppendVoyageLog(voyage.voyageLog, o.events)) return;
  // The rule saved the voyage before its events reached the log: save it again so the log and
  // the voyage commit together. A draw saves when its display ends; an ended voyage has no save.
  using Kind = rules::VoyageEvent::Kind;
  const bool drawn = o.events.Has(Kind::CardDrawn) || o.events.Has(Kind::DrawRefused);
  if (!drawn && !o.events.Has(Kind::VoyageEnded)) rules::储存游戏进度(voyage, context());
}

void GameController::PresentEnd(const rules::Outcome& outcome) {
  // The session gets its record before the end is presented, so screens opened by Present can
  // already count this voyage. An outcome without a VoyageScored event is presented but not
  // recorded.
  if (const rules::VoyageEvent* scored = outcome.events.Find(rules::VoyageEvent::Kind::VoyageScored))
    _session.RecordVoyageEnd(voyage, scored->won, scored->cause);
  Present(outcome);
}

void GameController::储存游戏进度() { rules::储存游戏进度(voyage, context()); }

void GameController::选项使用(bool 选一) {
  // Written before the answer's commit, so a save that holds the answer always has this line.
  engine::DebugLog::Info("event answered on day " + std::to_string(voyage.游戏天数));
  Present(rules::选项使用(voyage, context(), 选一));
  // The panel turns to its result once Present has passed on the effects of the answer.
  if (eventPanel) eventPanel->显示结果(选一);
}

void GameController::使用卡片(int 卡编号) { Present(rules::使用卡片(voyage, context(), 卡编号)); }

void GameController::宝箱按钮方法() { Present(rules::宝箱按钮方法(voyage, context())); }

// ---- play energy ------------------------------------------------------------------------------

void GameController::增加疲劳值() { Present(rules::增加疲劳值(voyage, context())); }

engine::Routine GameController::疲劳值检测() {
  // The loop has no exit of its own. The check stands before the wait, so the first one is not a
  // second late, and home is refreshed only when the rule returns true.
  while (true) {
    if (rules::疲劳值检测(voyage, context()) && homeScreen) homeScreen->刷新首界面();
    co_await engine::Wait::Seconds(1);
  }
}
