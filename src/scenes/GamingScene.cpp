#include "scenes/GamingScene.h"

#include <memory>
#include <tuple>

#include "ads/CSJSdkManager.h"
#include "audio/AudioController.h"
#include "audio/ComfortSet.h"
#include "audio/GameSet.h"
#include "audio/AudioManager.h"
#include "audio/SettingsPanelLayout.h"
#include "audio/设置界面.h"
#include "channel/DefaultAdIds.h"
#include "channel/SDKManager.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/services.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/graphic.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/GameSession.h"
#include "progression/data/DataPool.h"
#include "game/PlayOptions.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/Policies.h"
#include "game/事件界面.h"
#include "game/游戏界面.h"
#include "game/结束界面.h"
#include "game/货仓界面.h"
#include "game/选择天赋.h"
#include "game/航海指南.h"
#include "game/首航提示界面.h"
#include "game/records/RecordsPages.h"
#include "progression/history/ProgressTransfer.h"
#include "ui/tips/TipQueue.h"
#include "game/首界面.h"
#include "progression/screens/AchievementsLayout.h"
#include "progression/screens/SkillTreeLayout.h"
#include "progression/screens/加点界面.h"
#include "progression/screens/成就界面.h"
#include "scenes/AutoPlayer.h"
#include "scenes/GameKeys.h"
#include "scenes/SoundPlayer.h"
#include "scenes/StartupScene.h"
#include "storage/bundles/ReadAssetbundle.h"
#include "scenes/VoyageLayouts.h"
#include "ui/focus/KeyFocus.h"
#include "ui/look/PageLook.h"
#include "ui/tips/TipBand.h"
#include "ui/tips/TipQueue.h"
#include "ui/effects/CurveAnimation.h"
#include "ui/tips/TipsLayout.h"
#include "ui/tips/ValueTip.h"
#include "ui/tips/ValueTipManager.h"

namespace {

using engine::Button;
using engine::Node;

// Where each screen's tips appear, from the bottom of the canvas: over the ship on home, over the
// event picture on the voyage screen (just above the debuff line), over the picture above the
// title on the end screen.
constexpr float kHomeTips = 1100;
// The talent screen: under the ad's caption at the foot of the screen, one tip high (its cards and
// buttons leave no other free band).
constexpr float kTalentTips = 10, kTalentTipRoom = 170;
constexpr float kVoyageTips = 1160;
constexpr float kEndTips = 1560;  // below the achievement banner
// An event's answer: between its outcome text and the line that says a tap goes on, two tips high.
constexpr float kEventTips = 780, kEventTipRoom = 330;
// The cargo hold: the lane between the hold's header and its first row of cards, three tips high
// (the detail panel sits below it too).
constexpr float kCargoTips = 1310, kCargoTipRoom = 380;

// Owns the game session on the scene's first root, so it outlives every screen it was handed to,
// and lends it to the data loading for as long as it lives. At the end of every frame, just before
// the prefs commit, it writes the progression save the frame's counter changes left due: one
// write a frame at most, and no more lost to a kill than before.
class SessionHolder : public engine::Component {
 public:
  explicit SessionHolder(std::unique_ptr<game::GameSession> session) : session(std::move(session)) {
    ReadAssetbundle::I()->progression = this->session.get();
  }
  const std::unique_ptr<game::GameSession> session;

 protected:
  void Awake() override {
    _endFrame = engine::Runtime::Current().AddHook(engine::FramePhase::EndFrame,
                                                   [s = session.get()] { s->SaveProgressionIfDue(); });
  }
  void OnDestroy() override {
    engine::Runtime::Current().RemoveHook(_endFrame);
    session->SaveProgressionIfDue();
    if (ReadAssetbundle::HasInstance() && ReadAssetbundle::I()->progression == session.get())
      ReadAssetbundle::I()->progression = nullptr;
  }

 private:
  int _endFrame = 0;
};

// Value tips: a signed amount in bold accent figures over a navy chip.
Node* BuildValueTip(Node* parent) {
  Node* n = parent->AddChild("value");
  n->rect().sizeDelta = {160, 72};
  n->AddComponent<engine::CanvasGroup>();
  auto* chip = n->AddComponent<engine::Image>();
  chip->color = look::kNavy.WithAlpha(0.9f);
  chip->cornerRadius = 36;
  chip->raycastTarget = false;
  engine::Text* text = look::AddLabel(n, "text", "", 48, look::kAccent, {0, 0}, {160, 72});
  text->bold = true;
  n->AddComponent<ValueTip>()->_yOffset = 56;  // above the number it belongs to
  return n;
}

void BuildValueTipLayer(engine::Scene& scene) {
  Node* root = scene.CreateRoot("ValueTips");
  root->rect().Stretch();
  root->AddComponent<ValueTipManager>()->_prefab = BuildValueTip;
}

// The home screen's row of the screens between voyages: skill tree, achievements, the guide,
// settings.
void AddHomeRow(首界面* home, 加点界面* tree, 成就界面* achievements, 航海指南* guide, 设置界面* settings) {
  Node* bg = home->node()->Find("Bg");
  auto click = [] {
    if (AudioController::main) AudioController::main->通用按钮使用();
  };
  Button* skills = look::AddButton(bg, "SkillTree", "技能树", false, {-390, -800}, {240, 120}, 44);
  skills->onClick.Add([click, tree] {
    click();
    tree->node()->SetActive(true);
  });
  Button* trophies = look::AddButton(bg, "Achievements", "成就", false, {-130, -800}, {240, 120}, 44);
  trophies->onClick.Add([click, achievements] {
    click();
    achievements->node()->SetActive(true);
  });
  Button* rules = look::AddButton(bg, "Guide", "航海指南", false, {130, -800}, {240, 120}, 44);
  rules->onClick.Add([click, guide] {
    click();
    guide->打开();
  });
  Button* options = look::AddButton(bg, "Settings", "设置", false, {390, -800}, {240, 120}, 44);
  options->onClick.Add([click, settings] {
    click();
    settings->出现使用();
  });
}

// 导出存档 copies the whole progress as one text; 导入存档 reads one from the clipboard and, after a
// question, replaces the progress with it (what it replaces is kept) and restores the models.
void AddProgressTransfer(Node* bg, Node* questionParent, game::GameSession& session, 首界面* home) {
  auto pending = std::make_shared<progression::ProgressImport>();
  const layouts::Question question = layouts::AddQuestion(
      questionParent, "ImportQuestion", "导入存档", "用导入的存档替换现在的全部进度？现在的进度会另存一份备份。", "导入",
      nullptr);
  question.confirm->onClick.Add([pending, &session, home] {
    session.SaveProgressionIfDue();  // the progress it replaces is kept as it stands now
    progression::ApplyProgressImport(session.services.store, session.services.log, *pending,
                                     session.services.clock.NowSeconds());
    session.RestoreProgression();
    home->刷新首界面();
    TipQueue::ShowTipAction.Invoke("存档已导入");
  });
  look::AddButton(bg, "Export", "导出存档", false, {-230, -870}, {400, 122}, 44)->onClick.Add([&session] {
    session.SaveProgressionIfDue();
    engine::Clipboard::SetText(progression::ExportProgress(session.services.store, session.services.cipher));
    TipQueue::ShowTipAction.Invoke("存档已复制到剪贴板");
  });
  look::AddButton(bg, "Import", "导入存档", false, {230, -870}, {400, 122}, 44)
      ->onClick.Add([pending, &session, panel = question.panel] {
        *pending = progression::ReadProgressExport(engine::Clipboard::Text(), session.services.cipher);
        if (pending->problem != progression::ImportProblem::None)
          return TipQueue::ShowTipAction.Invoke(progression::ImportProblemTip(pending->problem));
        panel->SetActive(true);
      });
}

// The home screen's row of the voyages sailed: the day's voyage, a code, the history. A code
// sailed over a saved voyage asks first, as a new voyage does.
void AddRecordsRow(首界面* home, Node* pagesParent, Node* questionParent, GameController* controller,
                   const layouts::VoyageScreen& voyage, 结束界面* end) {
  game::GameSession& session = controller->session();
  auto pending = std::make_shared<rules::VoyageCode>();
  auto pages = std::make_shared<records::Pages>();
  const auto sail = [controller, pages, pending](const rules::VoyageCode& code) {
    *pending = code;
    if (controller->voyage.游戏体力 > 0) {
      for (engine::Component* page : {static_cast<engine::Component*>(pages->history),
                                      static_cast<engine::Component*>(pages->stats),
                                      static_cast<engine::Component*>(pages->codes),
                                      static_cast<engine::Component*>(pages->log)})
        page->node()->SetActive(false);
    }
    controller->进入航线(code);
  };
  const layouts::Question question =
      layouts::AddQuestion(questionParent, "CodeQuestion", "按航线码出航",
                           "放弃保存的航行，按这条航线码出航？保存的航行进度将会丢失。", "出航", nullptr);
  question.confirm->onClick.Add([sail, pending] { sail(*pending); });
  const auto ask = [home, sail, pending, panel = question.panel](const rules::VoyageCode& code) {
    if (!home->游戏中) return sail(code);
    *pending = code;
    panel->SetActive(true);
  };
  *pages = records::BuildRecordsPages(pagesParent, session.records, controller->voyage, session.data, ask);
  const auto openLog = [pages] {
    if (AudioController::main) AudioController::main->通用按钮使用();
    pages->log->node()->SetActive(true);
  };
  voyage.pauseLog->onClick.Add(openLog);
  // The end screen names the voyage's code on the button that copies it; its log is a tap away.
  Node* endBg = end->node()->Find("Bg");
  look::AddButton(endBg, "Log", "航海日志", false, {-230, -860}, {400, 122}, 44)->onClick.Add(openLog);
  Button* copy = look::AddButton(endBg, "CopyCode", "", false, {230, -860}, {400, 122}, 40);
  copy->onClick.Add([pages] { pages->log->CopyCode(); });
  end->node()->AddComponent<records::CodeCaption>(controller->voyage)->caption =
      copy->node()->Find("Label")->GetComponent<engine::Text>();

  AddProgressTransfer(pages->stats->node()->Find("Bg"), questionParent, session, home);

  Node* bg = home->node()->Find("Bg");
  auto click = [] {
    if (AudioController::main) AudioController::main->通用按钮使用();
  };
  Button* daily = look::AddButton(bg, "Daily", "今日航线", false, {-340, -640}, {300, 122}, 44);
  daily->onClick.Add([click, ask, &session] {
    click();
    ask(session.DailyCode());
  });
  Button* code = look::AddButton(bg, "Code", "航线码", false, {0, -640}, {300, 122}, 44);
  code->onClick.Add([click, pages] {
    click();
    pages->codes->node()->SetActive(true);
  });
  Button* history = look::AddButton(bg, "History", "航海记录", false, {340, -640}, {300, 122}, 44);
  history->onClick.Add([click, pages] {
    click();
    pages->history->node()->SetActive(true);
  });
}

// The settings' way to see the first-voyage hints again, beside the privacy and terms buttons.
void AddHintsAgainButton(设置界面* settings, ISaveStore& store) {
  Node* box = settings->位置->node();
  Button* again = look::AddButton(box, "HintsAgain", "新手提示", true, {290, -370}, {270, 122}, 44);
  again->onClick.Add([&store] {
    if (AudioController::main) AudioController::main->通用按钮使用();
    首航提示界面::重新显示(store);
    TipQueue::ShowTipAction("新手提示将在航行中再次出现");
  });
}

}  // namespace

void BuildGamingScene(engine::Scene& scene, const game::PlayOptions& play) {
  // The animation speed of the settings holds from the first screen on, not only once they open.
  engine::Time::presentationSpeed = static_cast<float>(GameSet::StoredAnimationSpeed());
  ComfortSet::ApplyStored();
  AudioManager::I();
  SDKManager* sdk = SDKManager::I();
  if (!sdk->_adidConfig) sdk->_adidConfig = DefaultAdidConfig();
  CSJSdkManager::I();
  if (!AudioController::main) BuildSoundPlayer(scene);

  game::GameSession& session =
      *scene.CreateRoot("Session")
           ->AddComponent<SessionHolder>(std::make_unique<game::GameSession>(DataPool::Instance()))
           ->session;

  Node* controllerNode = scene.CreateRoot("Controller");
  auto* controller = controllerNode->AddComponent<GameController>(session);

  Node* screens = scene.CreateRoot("Screens");
  screens->rect().Stretch();
  首界面* home = layouts::BuildHomeScreen(screens, *controller);
  选择天赋* talent = layouts::BuildTalentScreen(screens, *controller);
  const layouts::VoyageScreen voyage = layouts::BuildVoyageScreen(screens, *controller);
  结束界面* end = layouts::BuildEndScreen(screens, *controller);
  controller->界面 = {home->node(), talent->node(), voyage.screen->node(), end->node()};
  // Only home is up at first: the others are enabled when the player reaches them.
  for (Node* screen : {talent->node(), voyage.screen->node(), end->node()}) screen->SetActive(false);
  controller->显示抽卡界面 = voyage.cardShow;
  controller->选择天赋界面 = talent;
  controller->homeScreen = home;
  controller->voyageScreen = voyage.screen;
  controller->eventPanel = voyage.event;
  controller->debuffPanel = voyage.prompt;
  controller->cargoHold = voyage.cargo;
  controller->endingScreen = end;

  // The screens between voyages, over the game screens, showing the session's models.
  Node* progression = scene.CreateRoot("Progression");
  progression->rect().Stretch();
  加点界面* tree = BuildSkillTreeScreen(progression, session.progression.skills);
  成就界面* achievements = BuildAchievementsScreen(progression, session.progression.achievements);

  Node* overlays = scene.CreateRoot("Overlays");
  overlays->rect().Stretch();
  // Its privacy and terms pages live in the start-up scene, which draws over this one.
  航海指南* guide = layouts::BuildGuidePage(overlays, controller->context().data);
  设置界面* settings = BuildSettingsPanel(overlays);
  AddHomeRow(home, tree, achievements, guide, settings);
  AddRecordsRow(home, progression, overlays, controller, voyage, end);
  voyage.pauseSettings->onClick.Add([settings] { settings->出现使用(); });
  voyage.pauseGuide->onClick.Add([guide] { guide->打开(); });
  AddHintsAgainButton(settings, controller->context().store);
  voyage.hints->store = &controller->context().store;
  voyage.hints->data = &controller->context().data;
  voyage.hints->busy = [controller, screen = voyage.screen, event = voyage.event, prompt = voyage.prompt](rules::首航提示 hint) {
    if (controller->switching() || controller->voyage._isPromptCard || screen->过渡中()) return true;
    // The debuff prompt and an event's outcome are read first; the event hint explains the event.
    return prompt->node()->activeInHierarchy() || (hint != rules::首航提示::事件 && event->node()->activeInHierarchy());
  };
  controller->首航提示 = voyage.hints;
  achievements->banner = BuildAchievementBanner(overlays);

  // Value tips belong to the screen's numbers, text tips to its moment: both under the cover, which
  // hides them with the screen.
  BuildValueTipLayer(scene);
  BuildTipLayer(scene);
  // The cover of the screen switch, over every screen, panel and tip.
  Node* cover = scene.CreateRoot("Cover");
  cover->rect().Stretch();
  controller->遮挡图片 = cover->AddComponent<engine::Image>();
  controller->遮挡图片->color = engine::Color::Black().WithAlpha(0);
  cover->SetActive(false);

  // Each screen's tips rise where none of the buttons the player needs next are.
  for (auto [screen, baseY] : {std::pair{home->node(), kHomeTips}, {voyage.screen->node(), kVoyageTips},
                               {end->node(), kEndTips}})
    screen->AddComponent<TipBand>()->baseY = baseY;
  for (auto [panel, baseY, room] : {std::tuple{talent->node(), kTalentTips, kTalentTipRoom},
                                    {voyage.event->node(), kEventTips, kEventTipRoom},
                                    {voyage.cargo->node(), kCargoTips, kCargoTipRoom}}) {
    auto* band = panel->AddComponent<TipBand>();
    band->baseY = baseY;
    band->room = room;
  }

  // The focus ring over everything, the start-up's text pages included; it shows only on a
  // control a tap could reach, so never over the switch cover.
  Node* ring = scene.CreateRoot("FocusRing");
  ring->rect().Stretch();
  ring->sortingOrder = kFocusRingSortingOrder;
  auto* keys = controllerNode->AddComponent<GameKeys>();
  keys->controller = controller;
  keys->focus = ring->AddComponent<KeyFocus>();
  keys->home = home;
  keys->talent = talent;
  keys->voyage = voyage.screen;
  keys->end = end;
  keys->event = voyage.event;
  keys->cargo = voyage.cargo;
  keys->skillTree = tree;
  keys->achievements = achievements;
  keys->settings = settings;
  keys->draw = voyage.draw;
  keys->nextDay = voyage.nextDay;
  keys->cargoButton = voyage.cargoButton;
  keys->pause = voyage.pause;

  controller->fixedSeed = play.seed;
  controller->fixedCode = play.code;
  if (!play.autoplay.empty()) {
    auto* autoplay = controllerNode->AddComponent<AutoPlayer>();
    autoplay->screens = screens;
    autoplay->controller = controller;
    autoplay->policy = rules::MakePolicy(play.autoplay, play.seed.value_or(0));
  }
}
