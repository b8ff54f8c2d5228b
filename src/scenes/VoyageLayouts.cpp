/*
 * Builds the node trees of the voyage's pages in code (home, trait choice, voyage, ending, guide)
 * along with the question cards and story pages they share. A builder adds a root under the given
 * parent, attaches the page's component, stores pointers to its labels, buttons and pictures in
 * that component, and then connects clicks to the component or to the GameController. Siblings
 * added later lie over earlier ones, so the order of the build calls is also the stacking order.
 * Click handlers hold raw node pointers and a reference to the controller, which must therefore
 * outlive the pages. Overlays such as questions, stories and the cargo hold end their build
 * hidden, while the main page roots are left active for the caller to switch.
 */
#include "scenes/VoyageLayouts.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "channel/SDKManager.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "game/Debuff提示界面.h"
#include "game/GameController.h"
#include "game/事件界面.h"
#include "game/天赋效果显示.h"
#include "game/故事界面.h"
#include "game/显示抽卡.h"
#include "game/游戏界面.h"
#include "game/结束界面.h"
#include "game/货仓界面.h"
#include "game/选择天赋.h"
#include "game/航海指南.h"
#include "game/首航提示界面.h"
#include "game/首界面.h"
#include "game/rules/VoyageSave.h"
#include "scenes/VoyageTexts.h"
#include "ui/effects/CurveAnimation.h"
#include "ui/effects/DelayedImage.h"
#include "ui/effects/KeyDismiss.h"
#include "ui/effects/TapAnywhere.h"
#include "ui/focus/KeyFocus.h"
#include "ui/look/PageLook.h"
#include "ui/look/VoyageArt.h"

namespace layouts {

namespace {

using engine::Button;
using engine::Color;
using engine::Node;
using engine::Text;
using engine::Vec2;

// Stays silent when there is no AudioController, so a button still does its work without a sound
// player. Handlers that go back or close play 返回按钮使用 instead.
void Click() {
  if (AudioController::main) AudioController::main->通用按钮使用();
}

// Anchors to the middle of the parent, so `center` is an offset from the parent's centre with y
// growing upwards: {0, 600} lies 600 above the middle.
Node* Place(Node* parent, const std::string& name, Vec2 center, Vec2 size) {
  Node* n = parent->AddChild(name);
  n->rect().Place({0.5f, 0.5f}, center, size);
  return n;
}

// The picture takes no taps, so it can lie over a button or toggle without blocking it. Callers
// pass an empty sprite where the page's component sets the picture later.
engine::Image* AddPicture(Node* parent, const std::string& name, Vec2 center, Vec2 size, engine::Sprite sprite) {
  auto* image = Place(parent, name, center, size)->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

// A full-screen veil that takes the taps meant for what lies beneath.
Node* AddVeil(Node* parent) {
  Node* veil = parent->AddChild("Veil");
  veil->rect().Stretch();
  look::AddDimCover(veil);
  return veil;
}

// A navy header band across the top of a parchment panel, with its title.
void AddHeader(Node* panel, const std::string& title, float panelHeight, float width) {
  // The band is 120 high and its centre sits 60 below the panel's top edge, which makes it flush
  // with the top. For a 520 panel the centre is at 200 and the band runs from 140 to 260.
  Node* band = Place(panel, "Header", {0, panelHeight / 2 - 60}, {width, 120});
  auto* image = band->AddComponent<engine::Image>();
  image->color = look::kNavy;
  image->cornerRadius = look::kPanelRadius;
  image->raycastTarget = false;
  look::AddLabel(band, "Title", title, 52, look::kParchmentLight, {0, 0}, {width - 40, 110})->bold = true;
}

// A bar that only shows a value: no knob, no finger.
engine::Slider* AddBar(Node* parent, const std::string& name, Vec2 center, Vec2 size) {
  engine::Slider* bar = look::AddSlider(parent, name, center, size);
  // Hides the node the slider would move as its knob; the fill alone then shows the value.
  bar->handleRect->SetActive(false);
  bar->interactable = false;
  // The scale matches the "100/100" text beside the attribute bars, so a value can be set without
  // converting it.
  bar->maxValue = 100;
  return bar;
}

// Dark text for parchment panels. Labels that stand directly on the sea or on navy use
// look::AddLabel with a light colour.
Text* AddInk(Node* parent, const std::string& name, const std::string& text, int size, Vec2 center, Vec2 box) {
  return look::AddLabel(parent, name, text, size, look::kInk, center, box);
}

}  // namespace

// The two buttons only close the card here; the caller adds what confirming does to the returned
// `confirm`. With a null `trigger` nothing opens the card, and the caller has to activate `panel`
// itself.
Question AddQuestion(Node* parent, const std::string& name, const std::string& title, const std::string& prompt,
                     const std::string& confirmText, Button* trigger) {
  Question q;
  q.panel = parent->AddChild(name);
  q.panel->rect().Stretch();
  Node* veil = AddVeil(q.panel);
  Node* card = look::AddPanel(q.panel, "Card", {0, 0}, {860, 520});
  AddHeader(card, title, 520, 860);
  AddInk(card, "Prompt", prompt, 44, {0, 35}, {760, 230});
  // Cancel on the left, the confirmation on the right, as in every other question of the game.
  q.confirm = look::AddButton(card, "Confirm", confirmText, true, {190, -150}, {340, 120});
  q.cancel = look::AddButton(card, "Cancel", "取消", false, {-190, -150}, {340, 120});
  q.confirm->node()->AddComponent<FocusDefault>();
  // The handlers copy this pointer, because `q` is a local that is gone by the time a button is
  // pressed.
  Node* panel = q.panel;
  q.confirm->onClick.Add([panel] { panel->SetActive(false); });
  q.cancel->onClick.Add([panel] {
    if (AudioController::main) AudioController::main->返回按钮使用();
    panel->SetActive(false);
  });
  if (trigger) {
    trigger->onClick.Add([panel] {
      Click();
      panel->SetActive(true);
    });
  }
  // A key and a tap on the veil both end in a press of Cancel, so they play the same sound and run
  // whatever else has been added to the cancel button, such as an ad item's own handling.
  auto* keys = panel->AddComponent<KeyDismiss>();
  keys->close = [cancel = q.cancel] { cancel->Press(); };
  veil->AddComponent<DismissOnTap>()->target = keys;
  // Hidden once everything is attached; the trigger's handler shows it again.
  panel->SetActive(false);
  return q;
}

namespace {

// The question card of a screen's placement, wired to its item: the screen is the reward callback
// of the ad unit the facade names.
Question AddPlacement(Node* parent, const std::string& name, const std::string& prompt, Button* trigger,
                     AdAnchorPageItem& item, IGetRewardCallback* screen, const std::optional<std::string>& rewardAd) {
  // The card's own handlers merely hide it. Everything about the ad is left to `item`, which is
  // handed both buttons and the screen that receives the reward.
  const Question offer = AddQuestion(parent, name, "观看广告", prompt, "观看广告", trigger);
  item._confirm = offer.confirm;
  item._cancel = offer.cancel;
  item.SetRewardCallback(screen, std::nullopt, rewardAd);
  return offer;
}

// Sizes a story card to its longest page at the player's text size, with a line to spare, each
// time the story opens: a page never outgrows its card halfway through its reveal, and never sits
// in a card twice its size.
class StoryCardFit : public engine::Component {
 public:
  // BuildStoryPage uses the same two widths, so pages are measured with the wrapping they are
  // drawn with. The difference leaves a margin of 50 on either side of the text.
  static constexpr float kWidth = 920, kTextWidth = 820;
  故事界面* story = nullptr;
  Node* panel = nullptr;

  // Measures the pages, derives the card's height from the tallest, then puts the children back in
  // place. They are anchored to the card's centre, so a new height would otherwise leave the
  // header and the page-turn line adrift from the edges. `story`, its text label and `panel` must
  // be set beforehand.
  void Fit() {
    engine::Text* text = story->文字显示框;
    engine::TextStyle style = text->style();
    // Measures at the size the player will see, not the nominal one: a font size of 50 at a scale
    // of 1.2 is measured as 60.
    style.fontSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * engine::Text::sizeScale));
    float tallest = 0;
    // A story without pages leaves `tallest` at 0, and the card then has room for just the spare
    // line.
    for (const std::string& page : story->故事)
      tallest = std::max(tallest, engine::TextMetrics::Current().Measure(page, style, kTextWidth).y);
    // At font size 50 and line spacing 1.4 the spare line with its padding is 80, so a tallest
    // page of 400 gives a text box of 480 and a card of 770.
    const float textHeight = tallest + static_cast<float>(style.fontSize) * text->lineSpacing + 10;
    // The 290 is split into 150 above the text (the 120 header and a gap of 30) and 140 below it.
    // The offsets in the next lines repeat this split and have to change with it.
    const float height = textHeight + 290;  // the header above, the page-turn line below
    panel->rect().sizeDelta.y = height;
    if (Node* header = panel->Find("Header")) header->rect().Place({0.5f, 0.5f}, {0, height / 2 - 60}, {kWidth, 120});
    text->node()->rect().Place({0.5f, 0.5f}, {0, height / 2 - 150 - textHeight / 2}, {kTextWidth, textHeight});
    // The page-turn line is optional. It takes the strip from 30 to 100 above the card's bottom
    // edge, which leaves 40 free under the text.
    if (story->翻页) story->翻页->rect().Place({0.5f, 0.5f}, {260, -height / 2 + 65}, {360, 70});
  }

 protected:
  // Fits again on opening, since the player may have changed the text size since the page was
  // built.
  void OnEnable() override { Fit(); }
};

}  // namespace

// Returns the page hidden. The caller decides what follows the last page by adding to 结束触发; this
// builder adds nothing there, not even hiding the page.
故事界面* BuildStoryPage(Node* parent, const std::string& name, std::vector<std::string> pages) {
  Node* root = parent->AddChild(name);
  root->rect().Stretch();
  auto* veil = root->AddComponent<engine::Image>();
  veil->color = look::kNight.WithAlpha(0.9f);
  auto* tap = root->AddComponent<Button>();
  // The button has no graphic of its own to react with; the full-screen veil image on the same
  // node is what receives the tap.
  tap->targetGraphic = nullptr;
  // The height of 600, and the text and page-turn positions that go with it, are starting values
  // that Fit replaces below.
  Node* panel = look::AddPanel(root, "Panel", {0, 60}, {StoryCardFit::kWidth, 600});
  AddHeader(panel, "航海日志", 600, StoryCardFit::kWidth);
  auto* story = root->AddComponent<故事界面>();
  story->故事 = std::move(pages);
  story->速度 = 0.06f;
  story->文字显示框 = AddInk(panel, "Text", "", 50, {0, 0}, {StoryCardFit::kTextWidth, 300});
  story->文字显示框->hAlign = engine::HAlign::Left;
  story->文字显示框->vAlign = engine::VAlign::Top;
  story->文字显示框->lineSpacing = 1.4f;
  story->翻页 = look::AddLabel(panel, "Turn", "点击继续 ▶", 40, look::kAccentInk, {260, -235}, {360, 70})->node();
  auto* fit = root->AddComponent<StoryCardFit>();
  fit->story = story;
  fit->panel = panel;
  // Runs after `story` and `panel` are set, since Fit reads both without a check, and after the
  // line spacing, which enters the height.
  fit->Fit();
  // One handler serves every tap: whether it completes the text being revealed or turns the page
  // is decided inside the story component.
  tap->onClick.Add([story] { story->立刻显示(); });
  auto* keys = root->AddComponent<KeyDismiss>();  // a key reveals or turns the page as a tap does
  keys->close = [tap] { tap->Press(); };
  keys->confirmKeysToo = true;
  keys->staysOpen = true;
  root->SetActive(false);
  return story;
}

// ---- home ---------------------------------------------------------------------------------------

首界面* BuildHomeScreen(Node* parent, GameController& controller) {
  Node* root = parent->AddChild("Home");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  auto* home = root->AddComponent<首界面>(controller);

  look::AddLabel(bg, "Name", "远航", 200, look::kParchmentLight, {0, 600}, {900, 300})->bold = true;
  look::AddLabel(bg, "Tagline", "扬帆出海，在风暴、疾病与饥荒之间求生。", 44, look::kMist, {0, 410}, {960, 80});
  AddPicture(bg, "Ship", {0, 180}, {420, 300}, look::ShipSprite());

  Node* energy = look::AddPanel(bg, "Energy", {0, -60}, {760, 150});
  AddInk(energy, "Label", "疲劳值", 44, {-230, 0}, {220, 80});
  home->体力显示 = AddInk(energy, "Value", "5", 64, {-20, 0}, {140, 100});
  home->体力显示->bold = true;
  AddInk(energy, "Max", "/ 5", 44, {80, 0}, {100, 80})->color = look::kMutedInk;
  home->_watchAd = look::AddButton(energy, "AddEnergy", "+1", true, {270, 0}, {150, 100}, 48);
  home->疲劳按钮 = home->_watchAd->node();
  home->恢复倒计时 = look::AddLabel(bg, "EnergyCountdown", "", 36, look::kMist, {0, -174}, {760, 78});

  Node* group = Place(bg, "Buttons", {0, -450}, {560, 480});  // its rows start under the countdown
  // The grid sets the position and size of its children, so the {0, 0} given to the three buttons
  // below has no effect on where they end up. Rows are 130 high and 100 apart, a step of 230 from
  // one button to the next.
  home->按钮组 = group->AddComponent<engine::GridLayoutGroup>();
  home->按钮组->cellSize = {560, 130};
  home->按钮组->constraintCount = 1;
  home->按钮组->spacing = {0, 100};
  auto* start = look::AddButton(group, "Start", "开始航行", true, {0, 0}, {560, 130});
  auto* resume = look::AddButton(group, "Continue", "继续航行", true, {0, 0}, {560, 130});
  auto* restart = look::AddButton(group, "NewVoyage", "重新出航", false, {0, 0}, {560, 130});
  // Kept in the order of the column: start, continue, new voyage. A button added to the group has
  // to be added here too if the screen is to know of it.
  home->全部按钮 = {start->node(), resume->node(), restart->node()};
  // Enter starts a voyage, or continues the saved one.
  start->node()->AddComponent<FocusDefault>();
  resume->node()->AddComponent<FocusDefault>();
  start->onClick.Add([&controller] { controller.进入游戏(); });
  resume->onClick.Add([&controller] {
    Click();
    controller.读取继续游戏();
  });
  // A new voyage over a saved one throws the saved one away: ask first.
  AddQuestion(root, "NewVoyageQuestion", "重新出航", "消耗 1 点疲劳值重新出航；选好天赋出航后，保存的航行才被取代。", "重新出航", restart)
      .confirm->onClick.Add([&controller] { controller.进入游戏(); });

  // The +1 button opens this question instead of granting the point directly; the home screen is
  // the callback that receives the reward.
  AddPlacement(root, "EnergyAd", "看一段广告，恢复 1 点疲劳值。", home->_watchAd, home->_addTili, home,
               SDKManager::I()->ActivePoint());
  // Adds to the handler that opens the question. Clearing the flag with the offer keeps an earlier
  // reward from being counted for this one.
  home->_watchAd->onClick.Add([home] { home->_isGetReward = false; });

  故事界面* opening = BuildStoryPage(root, "Story", texts::kOpeningStory);
  // The end of the story leads straight to the trait choice. The story page is not hidden here,
  // unlike the stories of the end screen.
  opening->结束触发.Add([&controller] { controller.进入天赋选择(); });
  home->故事显示 = opening->node();
  return home;
}

// ---- talent selection -----------------------------------------------------------------------

选择天赋* BuildTalentScreen(Node* parent, GameController& controller) {
  Node* root = parent->AddChild("Talent");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  auto* talent = root->AddComponent<选择天赋>(controller);

  // The sail board glides in with every deal.
  Node* sail = Place(bg, "Sail", {0, 760}, {900, 200});
  look::AddLabel(sail, "Title", "选择三项天赋", 72, look::kParchmentLight, {0, 20}, {900, 120})->bold = true;
  look::AddLabel(sail, "Hint", "四项中选三项，稀有度由低到高：普通、稀有、史诗、传说", 40, look::kMist, {0, -60}, {900, 70})
      ->minFontSize = 34;
  talent->帆板 = sail->AddComponent<物体位置变化>();
  // Starts 340 above its resting place and glides down to it. The end position has to equal the
  // centre given to Place above, or the board would come to rest somewhere else.
  talent->帆板->初始位置 = {0, 1100, 0};
  talent->帆板->结束位置 = {0, 760, 0};
  talent->帆板->单次时间 = 0.5f;
  // Eases out: fast at first, slowing towards the end. Halfway through the time it returns 1 - 0.5
  // * 0.5 = 0.75, so three quarters of the way is already done.
  talent->帆板->动画曲线 = [](float p) { return 1 - (1 - p) * (1 - p); };

  // Trait order runs left to right, then top to bottom, so index 0 is the top left card. The 460
  // by 540 cards at these centres leave gaps of 40 both ways.
  const Vec2 cells[4] = {{-250, 330}, {250, 330}, {-250, -250}, {250, -250}};
  for (int i = 0; i < 4; ++i) {
    Node* card = look::AddPanel(bg, "Trait" + std::to_string(i), cells[i], {460, 540});
    auto* toggle = card->AddComponent<engine::Toggle>();
    // Makes the card's paper take taps, so the whole card works the toggle and not just the tick
    // box. Find is used unchecked: the panel must have a child "Paper" with an Image.
    card->Find("Paper")->GetComponent<engine::Image>()->raycastTarget = true;
    Text* name = AddInk(card, "Name", "", 54, {0, 170}, {420, 90});
    name->bold = true;
    talent->天赋文字[i] = name;
    Text* desc = AddInk(card, "Desc", "", 38, {0, -30}, {400, 250});
    desc->lineSpacing = 1.2f;
    talent->天赋介绍文字[i] = desc;
    Text* rarity = AddInk(card, "Rarity", "", 36, {60, -210}, {300, 60});
    rarity->bold = true;
    talent->天赋稀有度[i] = rarity;
    Node* tick = Place(card, "Tick", {-150, -210}, {76, 76});
    // The empty box is drawn whether or not the trait is chosen. The ticked picture over it is the
    // toggle's graphic, which the toggle shows and hides with its state.
    tick->AddComponent<engine::Image>()->sprite = look::TickBoxSprite(false);
    auto* ticked = Place(tick, "On", {0, 0}, {76, 76})->AddComponent<engine::Image>();
    ticked->sprite = look::TickBoxSprite(true);
    ticked->raycastTarget = false;
    toggle->graphic = ticked;
    // Captures `i` by value, since the loop variable is gone when the toggle changes. The screen
    // gets both the index and the new state, so it hears of traits being dropped as well as
    // picked.
    toggle->onValueChanged.Add([talent, i](bool on) { talent->选择该天赋(i, on); });
    talent->天赋选择[i] = toggle;
    // The description shows a moment after the card, as the board settles.
    auto* reveal = card->AddComponent<天赋效果显示>();
    reveal->文字显示 = desc->node();
  }

  auto* redeal = look::AddButton(bg, "Redeal", "换一批天赋", false, {-250, -640}, {420, 120}, 44);
  auto* confirm = look::AddButton(bg, "Confirm", "确定选择 0/3", true, {250, -640}, {420, 120}, 44);
  // The button's own label doubles as the counter of chosen traits, so the screen needs a pointer
  // to it to rewrite "0/3".
  talent->确认文字 = confirm->node()->Find("Label")->GetComponent<Text>();
  confirm->onClick.Add([talent] { talent->确认选择(); });
  confirm->node()->AddComponent<FocusDefault>();
  // Back to port. The play energy the start took stays spent: it paid for this deal, and a
  // refund would make every start and back a free new hand of traits (what the ad offers).
  auto* back = look::AddButton(bg, "Back", "返回港口", false, {-390, 890}, {260, 110}, 40);
  const Question backQuestion =
      AddQuestion(root, "BackQuestion", "返回港口", "", "返回港口", back);
  // Index 0 is the home port; the port buttons of the pause menu and of the end screen switch to
  // the same one.
  backQuestion.confirm->onClick.Add([&controller] { controller.切换界面(0); });
  // It promises the saved voyage only when there is one to continue.
  back->onClick.Add([&controller, prompt = backQuestion.panel->Find("Card/Prompt")->GetComponent<Text>()] {
    // Written when the button is pressed, not when the page is built, because whether a voyage is
    // saved changes between visits. That is why the question is created with an empty prompt; the
    // label is looked up by the names AddQuestion gives its nodes.
    prompt->text = std::string("返回港口？出航已消耗的 1 点疲劳值不退还") +
                   (rules::有进行中的航行(controller.context()) ? "；保存的航行仍可继续。" : "。");
  });
  look::AddLabel(bg, "RedealHint", "看广告换一批，首项必为传说", 36, look::kMist, {-220, -740}, {560, 60});

  AddPlacement(root, "RedealAd", "看一段广告，重新发放四项天赋，第一项为传说品质。", redeal, talent->_refreshTalent, talent,
               SDKManager::I()->RefreshTalent());
  return talent;
}

// ---- the voyage screen --------------------------------------------------------------------------

namespace {

显示抽卡* BuildCardShow(Node* bg) {
  Node* n = Place(bg, "CardShow", {0, 0}, {500, 760});
  auto* group = n->AddComponent<engine::CanvasGroup>();
  // Hidden by transparency while its node stays active. As it still lies over the middle of the
  // screen, it must not block taps either.
  group->alpha = 0;
  group->blocksRaycasts = false;
  auto* plate = n->AddComponent<engine::Image>();
  plate->color = look::kNavy;  // opaque: the trait cards beneath must not show through the caption
  plate->cornerRadius = look::kPanelRadius;
  plate->raycastTarget = false;
  auto* show = n->AddComponent<显示抽卡>();
  show->_canvasGroup = group;
  show->_rect = n;
  // Has no sprite and so shows as a plain rounded plate in the accent colour. It is added before
  // the picture and lies under it as a rim.
  show->显示框 = AddPicture(n, "Frame", {0, 50}, {452, 620}, {});
  show->显示框->color = look::kAccent;
  show->显示框->cornerRadius = 44;
  show->显示图片 = AddPicture(n, "Picture", {0, 50}, show->图片尺寸, {});
  show->显示文字 = look::AddLabel(n, "Caption", "", 52, look::kParchmentLight, {0, -320}, {460, 80});
  show->显示文字->bold = true;
  show->单独文字 = look::AddLabel(n, "Alone", "", 52, look::kParchmentLight, {0, 0}, {440, 400});
  show->单独文字->bold = true;
  // Pictures and captions are filled by separate counts, so a new kind of card may need an entry
  // in both tables; the index has to mean the same kind in each.
  for (int k = 0; k < look::kCardKinds; ++k) show->图片库[k] = look::CardSprite(k);
  for (int k = 0; k < 显示抽卡::kKinds; ++k) show->文字库[k] = texts::kDrawCaptions[k];
  return show;
}

事件界面* BuildEventPanel(Node* bg, GameController& controller) {
  Node* root = bg->AddChild("Event");
  root->rect().Stretch();
  AddVeil(root);
  auto* event = root->AddComponent<事件界面>(controller);
  Node* panel = look::AddPanel(root, "Panel", {0, 40}, {940, 1180});
  AddHeader(panel, "航海事件", 1180, 940);
  // From the top, under the header: an answer's tip rises in the free band below the outcome.
  event->事件显示 = AddInk(panel, "Text", "", 46, {0, 160}, {840, 520});
  event->事件显示->lineSpacing = 1.25f;
  event->事件显示->vAlign = engine::VAlign::Top;
  event->选项一 = look::AddButton(panel, "Option1", "", true, {0, -250}, {800, 130}, 44);
  event->选项二 = look::AddButton(panel, "Option2", "", false, {0, -420}, {800, 130}, 44);
  event->选项一显示 = event->选项一->node()->Find("Label")->GetComponent<Text>();
  event->选项二显示 = event->选项二->node()->Find("Label")->GetComponent<Text>();
  event->选项一->onClick.Add([event] { event->选项一使用(); });
  event->选项二->onClick.Add([event] { event->选项二使用(); });
  // Lies at -340, in the space the two option buttons occupy: the first reaches down to -315 and
  // the second up to -355, while this line spans -300 to -380. It is therefore meant to be seen in
  // place of the options, not beside them.
  event->关闭事件按钮 = look::AddLabel(panel, "Close", "点击任意处继续", 42, look::kAccentInk, {0, -340}, {700, 80})->node();
  event->点击关闭 = root->AddComponent<点击任意位置触发>();
  event->点击关闭->延迟点击事件 = 0.3f;
  event->点击关闭->点击执行.Add([root] { root->SetActive(false); });
  // Off until an outcome is shown. If it were on from the start, a tap on an option would count as
  // a tap anywhere and close the panel with it.
  event->点击关闭->SetEnabled(false);
  // Shown with the result: a key goes on from it as a tap does.
  auto* keys = event->关闭事件按钮->AddComponent<KeyDismiss>();
  // Fires the same event as the tap, so an action added to that event later runs for keys as well.
  keys->close = [tap = event->点击关闭] { tap->点击执行(); };
  keys->confirmKeysToo = true;
  root->SetActive(false);
  return event;
}

Debuff提示界面* BuildDebuffPrompt(Node* bg) {
  // Begins out of sight: at x -1100 the 900 wide plate ends at -650, beyond the left edge of the
  // 1080 wide screen at -540.
  Node* n = Place(bg, "DebuffPrompt", {-1100, 420}, {900, 640});
  auto* prompt = n->AddComponent<Debuff提示界面>();
  prompt->背景板 = n->AddComponent<engine::Image>();
  prompt->背景板->sprite = look::PlateSprite();
  // The plate starts fully transparent and is kept in 背景板, through which the prompt can fade it
  // in.
  prompt->背景板->color = Color::White().WithAlpha(0);
  look::AddLabel(n, "Title", "危机来袭", 54, look::kAccentInk, {0, 240}, {800, 90})->bold = true;
  prompt->文字提示 = AddInk(n, "Text", "", 40, {0, 20}, {800, 340});
  prompt->文字提示->lineSpacing = 1.2f;
  auto* ok = look::AddButton(n, "Dismiss", "知道了", true, {0, -230}, {360, 110}, 44);
  ok->onClick.Add([prompt] { prompt->消失使用(); });
  auto* keys = n->AddComponent<KeyDismiss>();
  keys->close = [ok] { ok->Press(); };
  keys->confirmKeysToo = true;
  prompt->位置 = n->AddComponent<物体位置变化>();
  prompt->位置->单次时间 = 0.35f;
  prompt->位置->激活时运行 = true;
  // Since the motion runs on being enabled, it is kept off here; otherwise the card would start
  // sliding before the prompt had set its course.
  prompt->位置->SetEnabled(false);
  // Left of the screen, centre, right of the screen. The first entry equals the position given to
  // Place, so a slide starting from it does not jump.
  prompt->位置记录 = {engine::Vec3{-1100, 420, 0}, engine::Vec3{0, 420, 0}, engine::Vec3{1100, 420, 0}};
  n->SetActive(false);
  return prompt;
}

货仓界面* BuildCargoHold(Node* bg, GameController& controller) {
  Node* root = bg->AddChild("Cargo");
  root->rect().Stretch();
  AddVeil(root);
  auto* cargo = root->AddComponent<货仓界面>(controller);
  // Tall, with a lane under the header kept free for the tips of the cards used (the scene's
  // tip band for the hold points there): the cards start below it.
  Node* panel = look::AddPanel(root, "Panel", {0, 0}, {980, 1720});
  AddHeader(panel, "货仓", 1720, 980);
  for (int i = 0; i < 6; ++i) {
    // Three columns, two rows: i % 3 picks the column and the whole-number division i / 3 the row.
    // Card 4 gets column 1 and row 1, which is {0, -385}.
    const Vec2 at{-310.0f + 310 * (i % 3), 115.0f - 500 * (i / 3)};
    Node* slot = Place(panel, "Card" + std::to_string(i), at, {250, 350});
    auto* face = slot->AddComponent<engine::Image>();
    face->sprite = look::CardSprite(i);
    auto* pick = slot->AddComponent<Button>();
    pick->targetGraphic = face;
    pick->onClick.Add([cargo, i] {
      Click();
      cargo->显示详情(i);
    });
    // A child of the panel, not of the card, placed 215 below the card's centre: half the card's
    // 350 plus half the label's 70 is 210, which leaves a gap of 5.
    cargo->显示数量[i] = AddInk(panel, "Count" + std::to_string(i), "x0", 48, {at.x, at.y - 215}, {270, 70});
    cargo->显示数量[i]->bold = true;
    // The index is the link between a slot, its count, its texts and its picture. 显示详情(i) is
    // called with the same number, so the tables must keep one order.
    cargo->卡片名称[i] = texts::kCargoNames[i];
    cargo->卡片介绍[i] = texts::kCargoDescriptions[i];
    cargo->卡片图片[i] = look::CardSprite(i);
  }
  auto* back = look::AddButton(panel, "Back", "返回", false, {0, -730}, {420, 120});
  back->onClick.Add([cargo] {
    if (AudioController::main) AudioController::main->返回按钮使用();
    cargo->退出货仓();
  });

  Node* detail = root->AddChild("Detail");
  detail->rect().Stretch();
  // A second veil inside the hold, so that taps beside the detail card do not reach the cards
  // beneath it.
  AddVeil(detail);
  // Low, under the hold's tip lane: the tips of its use button rise above it.
  Node* card = look::AddPanel(detail, "Panel", {0, -240}, {860, 1040});
  cargo->显示图片 = AddPicture(card, "Picture", {0, 250}, {300, 420}, {});
  cargo->显示卡片名称 = AddInk(card, "Name", "", 56, {0, -20}, {760, 90});
  cargo->显示卡片名称->bold = true;
  cargo->显示卡片介绍 = AddInk(card, "Desc", "", 40, {0, -150}, {740, 160});
  cargo->显示卡片数量 = AddInk(card, "Count", "x0", 48, {0, -270}, {300, 70});
  auto* use = look::AddButton(card, "Use", "使用", true, {-190, -420}, {340, 120});
  use->node()->AddComponent<FocusDefault>();
  use->onClick.Add([cargo] { cargo->使用卡片(); });
  auto* close = look::AddButton(card, "Close", "关闭", false, {190, -420}, {340, 120});
  close->onClick.Add([detail] {
    if (AudioController::main) AudioController::main->返回按钮使用();
    detail->SetActive(false);
  });
  cargo->详细界面 = detail;
  // Hidden separately from the hold. Hiding the hold alone would leave this flag set, and opening
  // the hold would bring up a detail card with nothing chosen.
  detail->SetActive(false);
  root->SetActive(false);
  return cargo;
}

// The first-voyage hint card over the voyage screen (under the pause menu); a tap or a key goes on.
首航提示界面* BuildFirstHints(Node* root) {
  // Sits on the voyage root and not on the hint panel, so it stays active while the panel is
  // hidden and is able to show it.
  auto* hints = root->AddComponent<首航提示界面>();
  Node* panel = root->AddChild("FirstHint");
  panel->rect().Stretch();
  AddVeil(panel);
  auto* tap = panel->AddComponent<Button>();
  tap->targetGraphic = nullptr;
  // Low on the screen, so the top bar and an event's text stay readable above it.
  Node* card = look::AddPanel(panel, "Card", {0, -360}, {900, 560});
  AddHeader(card, "航海提示", 560, 900);
  hints->文字 = AddInk(card, "Text", "", 42, {0, 10}, {820, 300});
  hints->文字->lineSpacing = 1.25f;
  look::AddLabel(card, "Go", "点击任意处继续", 36, look::kAccentInk, {0, -220}, {700, 60});
  // Tap and key share one method, so a hint is acknowledged in the same way by either.
  tap->onClick.Add([hints] { hints->知道了(); });
  auto* keys = panel->AddComponent<KeyDismiss>();
  keys->close = [hints] { hints->知道了(); };
  keys->confirmKeysToo = true;
  hints->面板 = panel;
  panel->SetActive(false);
  return hints;
}

// Over the voyage screen: go on, the settings, the guide, or back to port with the voyage saved.
void BuildPauseMenu(Node* root, VoyageScreen& v, GameController& controller) {
  // Needs `v.pause` to exist already, and fills in the menu's other buttons for the caller.
  Node* menu = root->AddChild("PauseMenu");
  menu->rect().Stretch();
  Node* veil = AddVeil(menu);
  // Five buttons under the header and, clear of the last, the line that says the voyage is kept.
  Node* card = look::AddPanel(menu, "Card", {0, 0}, {760, 1100});
  AddHeader(card, "暂停", 1100, 760);
  auto* resume = look::AddButton(card, "Resume", "继续航行", true, {0, 320}, {560, 130});
  resume->node()->AddComponent<FocusDefault>();
  // The settings, guide and log buttons get no handler here; they are handed out through
  // VoyageScreen for the caller to connect to pages that lie outside this screen.
  v.pauseSettings = look::AddButton(card, "Settings", "设置", false, {0, 160}, {560, 130});
  v.pauseGuide = look::AddButton(card, "Guide", "航海指南", false, {0, 0}, {560, 130});
  v.pauseLog = look::AddButton(card, "Log", "航海日志", false, {0, -160}, {560, 130});
  auto* port = look::AddButton(card, "Port", "返回港口", false, {0, -320}, {560, 130});
  look::AddLabel(card, "Saved", "航行已自动保存，可在港口继续航行", 34, look::kMutedInk, {0, -450}, {700, 56});
  resume->onClick.Add([menu] {
    if (AudioController::main) AudioController::main->返回按钮使用();
    menu->SetActive(false);
  });
  port->onClick.Add([menu, &controller] {
    Click();
    // The menu is hidden first, or it would still be open when the voyage screen is next shown.
    // Saving comes before the switch, so the home port finds the voyage as it stands now.
    menu->SetActive(false);
    controller.储存游戏进度();
    controller.切换界面(0);
  });
  v.pause->onClick.Add([menu] {
    Click();
    menu->SetActive(true);
  });
  auto* keys = menu->AddComponent<KeyDismiss>();
  // Closing by key or by a tap on the veil presses Resume, so every way of going on plays the same
  // sound.
  keys->close = [resume] { resume->Press(); };
  veil->AddComponent<DismissOnTap>()->target = keys;
  menu->SetActive(false);
}

}  // namespace

VoyageScreen BuildVoyageScreen(Node* parent, GameController& controller) {
  VoyageScreen v;
  Node* root = parent->AddChild("Voyage");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  auto* s = root->AddComponent<游戏界面>(controller);
  v.screen = s;
  // From green through amber to red. The screen picks by position, so the order matters.
  s->变色组 = {Color::Hex(0x4FA35E), Color::Hex(0xE0A52F), Color::Hex(0xD0463B)};

  // Day and action points.
  Node* top = Place(bg, "Top", {0, 870}, {1080, 150});
  auto* topBack = top->AddComponent<engine::Image>();
  topBack->color = look::kNavy.WithAlpha(0.85f);
  topBack->raycastTarget = false;
  // Clear of the achievement banner, which announces at the top centre.
  s->天数显示 = look::AddLabel(top, "Day", "第1天", 54, look::kParchmentLight, {-395, 0}, {250, 110});
  s->天数显示->bold = true;
  s->天数显示->hAlign = engine::HAlign::Left;
  s->行动点数 = look::AddLabel(top, "Action", "行动点：0", 44, look::kParchmentLight, {395, 0}, {250, 110});
  s->行动点数->hAlign = engine::HAlign::Right;
  v.pause = look::AddButton(top, "Pause", "菜单", false, {-150, 0}, {150, 100}, 40);

  // The mileage bar with the ship sailing on it.
  s->里程 = look::AddSlider(bg, "Mileage", {0, 730}, {900, 26});
  s->里程->interactable = false;
  // Full scale is 10000, so a value of 2500 puts the ship a quarter of the way along the bar.
  s->里程->maxValue = 10000;
  s->里程->handleRect->rect().sizeDelta = {130, 100};
  // Lowers the pivot to a fifth of the ship's height: of its 100 units, 20 hang below the bar's
  // line and 80 rise above it, so it rides on the bar instead of being centred over it.
  s->里程->handleRect->rect().pivot = {0.5f, 0.2f};
  s->里程->handleRect->GetComponent<engine::Image>()->sprite = look::ShipSprite();
  s->里程显示 = look::AddLabel(bg, "MileageText", " 0.000% ", 40, look::kMist, {0, 670}, {900, 60});
  s->里程显示->hAlign = engine::HAlign::Left;

  // The event picture and the debuffs under way.
  s->事件图片显示 = AddPicture(bg, "Picture", {0, 380}, {960, 520}, look::EventPicture(0));
  for (int i = 0; i < 5; ++i) s->事件图片[i] = look::EventPicture(i);
  look::AddLabel(bg, "DebuffLabel", "当前事件：", 42, look::kMist, {-300, 70}, {300, 70})->hAlign = engine::HAlign::Right;
  s->事件显示 = look::AddLabel(bg, "Debuffs", "  无", 42, Color::Hex(0xFBE5AE), {60, 70}, {420, 70});
  s->事件显示->hAlign = engine::HAlign::Left;
  for (int i = 0; i < 3; ++i) {
    // Icons stand at x 315, 375 and 435; being 52 wide, they leave gaps of 8. They are hidden
    // until a debuff calls for them.
    s->异常图标[i] = AddPicture(bg, "DebuffIcon" + std::to_string(i), {315.0f + 60 * i, 70}, {52, 52},
                                look::DebuffIcon(i))->node();
    s->异常图标[i]->SetActive(false);
  }
  s->事件显示->bold = true;

  // The three attribute bars.
  Node* bars = look::AddPanel(bg, "Bars", {0, -160}, {960, 330});
  const char* names[3] = {"健康", "体力", "物资"};
  // Pointers to the screen's members let one loop build the three rows. The four arrays must list
  // health, stamina and supplies in the same order, or a bar would show another attribute's value.
  engine::Slider** sliders[3] = {&s->健康, &s->体力, &s->物资};
  Text** values[3] = {&s->健康文字, &s->体力文字, &s->物资文字};
  Text** marks[3] = {&s->健康警示, &s->体力警示, &s->物资警示};
  for (int i = 0; i < 3; ++i) {
    // Rows at 100, 0 and -100 within the panel.
    const float y = 100.0f - 100 * i;
    AddInk(bars, std::string("Label") + std::to_string(i), names[i], 42, {-385, y}, {130, 70})->bold = true;
    *sliders[i] = AddBar(bars, names[i], {-70, y}, {420, 34});
    *marks[i] = AddInk(bars, std::string("Mark") + std::to_string(i), "", 36, {200, y}, {100, 70});
    (*marks[i])->bold = true;
    *values[i] = AddInk(bars, std::string("Value") + std::to_string(i), "100/100", 40, {355, y}, {200, 70});
  }

  // The voyage's three traits.
  for (int k = 0; k < 3; ++k) {
    // Boxes centred at -340, 0 and 340; at 320 wide they stand 20 apart.
    Node* box = look::AddPanel(bg, "Trait" + std::to_string(k), {-340.0f + 340 * k, -520}, {320, 290});
    s->天赋[k] = AddInk(box, "Name", "", 42, {0, 105}, {300, 64});
    s->天赋[k]->bold = true;
    s->天赋介绍[k] = AddInk(box, "Desc", "", 34, {0, -5}, {300, 160});
    s->天赋介绍[k]->color = look::kMutedInk;
    s->天赋稀有度[k] = AddInk(box, "Rarity", "", 34, {0, -112}, {300, 52});
    s->天赋稀有度[k]->bold = true;
  }

  // The day's actions.
  v.draw = look::AddButton(bg, "Draw", "抽卡", true, {-340, -790}, {300, 140});
  s->抽卡按钮 = v.draw;
  v.cargoButton = look::AddButton(bg, "CargoButton", "货仓", false, {0, -790}, {300, 140});
  v.nextDay = look::AddButton(bg, "NextDay", "下一天", false, {340, -790}, {300, 140});
  v.draw->onClick.Add([&controller] { controller.抽卡动作(); });
  v.nextDay->onClick.Add([&controller] {
    Click();
    controller.进入下一天();
  });

  // The reward box, at the picture's corner.
  Node* chest = Place(bg, "Chest", {410, 560}, {140, 140});
  auto* chestFace = chest->AddComponent<engine::Image>();
  chestFace->sprite = look::ChestSprite();
  s->宝箱按钮 = chest->AddComponent<Button>();
  s->宝箱按钮->targetGraphic = chestFace;

  // The mileage card picture, with the burst of the rarest card behind it.
  // Beside the card display's path, over the picture's right half.
  Node* mileage = Place(bg, "MileageCard", {330, 380}, {260, 364});
  // Added before the card picture so that it lies behind it. At 560 square it shows on all sides
  // of the 260 by 364 card.
  s->里程UR = AddPicture(mileage, "Burst", {0, 0}, {560, 560}, look::RareBurstSprite())->node();
  auto* spin = s->里程UR->AddComponent<物体角度变化>();
  spin->类型 = CurveAnimation::循环类型::普通循环;
  spin->单次时间 = 6;
  // A full turn in 6 seconds, or 60 degrees a second. Ending at 360 looks the same as starting at
  // 0, so the loop repeats without a visible jump.
  spin->结束角度 = {0, 0, 360};
  s->里程图片 = AddPicture(mileage, "Card", {0, 0}, {260, 364}, {});
  auto* delayed = mileage->AddComponent<图片延迟消失>();
  delayed->显示 = s->里程图片;
  for (int n = 0; n < 5; ++n) s->里程图片库[n] = look::MileagePicture(n);
  mileage->SetActive(false);

  // From here on the order of the calls sets what covers what: card display, hold, event, debuff
  // prompt, then the day transition over them. The hints, the pause menu and the ad question
  // follow on the root, above the whole background.
  v.cardShow = BuildCardShow(bg);
  v.cargo = BuildCargoHold(bg, controller);
  v.cargoButton->onClick.Add([cargo = v.cargo] {
    Click();
    cargo->显示货仓();
  });
  v.event = BuildEventPanel(bg, controller);
  v.prompt = BuildDebuffPrompt(bg);

  // The day transition.
  Node* overlay = bg->AddChild("Transition");
  overlay->rect().Stretch();
  // One group holds the night image and both labels, so a single alpha fades them together.
  s->过渡界面 = overlay->AddComponent<engine::CanvasGroup>();
  auto* night = overlay->AddComponent<engine::Image>();
  night->color = look::kAbyss;
  s->过渡天数显示 = look::AddLabel(overlay, "Day", "", 64, look::kParchmentLight, {0, 150}, {900, 700});
  s->过渡天数显示->lineSpacing = 1.2f;
  s->过渡里程显示 = look::AddLabel(overlay, "Mileage", "", 48, look::kMist, {0, -330}, {900, 80});
  overlay->SetActive(false);

  v.hints = BuildFirstHints(root);
  // Comes after the top bar, whose menu button it connects, and after the hints, so the menu
  // covers them.
  BuildPauseMenu(root, v, controller);
  AddPlacement(root, "ChestAd", "看一段广告，打开宝箱：体力卡、健康卡、物资卡各 3 张。", s->宝箱按钮, s->_piaoLiuPing, s,
               SDKManager::I()->PiaoLiuPingReward());
  return v;
}

// ---- end of a voyage ------------------------------------------------------------------------------

结束界面* BuildEndScreen(Node* parent, GameController& controller) {
  Node* root = parent->AddChild("End");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  auto* end = root->AddComponent<结束界面>(controller);

  end->游戏成功 = Place(bg, "Victory", {0, 600}, {960, 560});
  AddPicture(end->游戏成功, "Burst", {0, 90}, {440, 440}, look::RareBurstSprite())->color = Color::White().WithAlpha(0.7f);
  AddPicture(end->游戏成功, "Ship", {0, 60}, {260, 190}, look::ShipSprite());
  look::AddLabel(end->游戏成功, "Title", "抵达灯塔", 100, look::kParchmentLight, {0, -170}, {900, 160})->bold = true;
  look::AddLabel(end->游戏成功, "Sub", "远航成功", 48, Color::Hex(0xFFD35A), {0, -265}, {900, 70});
  // Takes the same place and size as the victory block, so the two would overlap if both were
  // shown. Neither is hidden here; the screen component has to choose one.
  end->游戏失败 = Place(bg, "Defeat", {0, 600}, {960, 560});
  const char* pictureNames[] = {"Storm", "Disease", "Famine"};
  for (int i = 0; i < 3; ++i)  // event pictures 1 storm, 2 disease, 3 famine
    end->失败图片[i] = AddPicture(end->游戏失败, pictureNames[i], {0, 90}, {700, 380}, look::EventPicture(1 + i))->node();
  look::AddLabel(end->游戏失败, "Title", "航行失败", 100, look::kParchmentLight, {0, -165}, {900, 150})->bold = true;
  end->失败原因 = look::AddLabel(end->游戏失败, "Cause", "", 46, Color::Hex(0xFF856C), {0, -272}, {900, 70});

  Node* panel = look::AddPanel(bg, "Summary", {0, -10}, {900, 560});
  for (int i = 0; i < 4; ++i) {
    // Lines at 195, 65, -65 and -195. The last one is set apart in bold and in the accent colour.
    end->显示结束语[i] = AddInk(panel, "Line" + std::to_string(i), "", 48, {0, 195.0f - 130 * i}, {820, 90});
    end->显示结束语[i]->bold = i == 3;
  }
  end->显示结束语[3]->color = look::kAccentInk;

  end->_add = look::AddButton(bg, "Triple", "三倍技能点", true, {0, -440}, {560, 130});
  // Under the button and hidden with it once the points are paid.
  look::AddLabel(end->_add->node(), "Hint", "看广告，本次技能点再得两份", 36, look::kMist, {0, -95}, {700, 60});
  auto* again = look::AddButton(bg, "Again", "再次出航", true, {-230, -700}, {400, 130});
  again->node()->AddComponent<FocusDefault>();
  auto* port = look::AddButton(bg, "Port", "返回港口", false, {230, -700}, {400, 130});
  again->onClick.Add([&controller] {
    Click();
    controller.重新开始游戏();
  });
  port->onClick.Add([&controller] {
    Click();
    controller.切换界面(0);
  });

  AddPlacement(root, "TripleAd", "看一段广告，本次航行的技能点再得两份。", end->_add, end->_getThreePoint, end,
               SDKManager::I()->ThreeReward());

  end->成功故事 = BuildStoryPage(root, "SuccessStory", texts::kSuccessStory);
  end->超时故事 = BuildStoryPage(root, "OvertimeStory", texts::kOvertimeStory);
  // Both stories stand over the results, so they hide themselves when they end and uncover the
  // summary beneath.
  for (故事界面* story : {end->成功故事, end->超时故事})
    story->结束触发.Add([story] { story->node()->SetActive(false); });
  return end;
}

// ---- the guide ----------------------------------------------------------------------------------

航海指南* BuildGuidePage(Node* parent, const DataPool& data) {
  Node* root = parent->AddChild("Guide");
  root->rect().Stretch();
  Node* veil = AddVeil(root);
  Node* panel = look::AddPanel(root, "Panel", {0, 0}, {980, 1700});
  AddHeader(panel, "航海指南", 1700, 980);
  auto* guide = root->AddComponent<航海指南>();
  // Keeps a pointer, not a copy: the data pool has to live as long as the guide page.
  guide->data = &data;
  // The view runs from 690 down to -790, which leaves 40 under the header and 60 above the panel's
  // bottom edge.
  Node* view = Place(panel, "Scroll", {0, -50}, {880, 1480});
  guide->滚动 = view->AddComponent<engine::ScrollRect>();
  view->AddComponent<engine::Image>()->color = Color::Clear();  // a surface to drag and wheel on
  Node* content = view->AddChild("Content");
  // Hangs from the middle of the view's top edge, so the guide opens at its first line. The size
  // equals the view's and is a starting value for the text.
  content->rect().Place({0.5f, 1}, {0, 0}, {880, 1480});
  guide->滚动->content = content;
  guide->正文 = content->AddComponent<Text>();
  guide->正文->fontSize = 40;
  guide->正文->color = look::kInk;
  guide->正文->hAlign = engine::HAlign::Left;
  guide->正文->vAlign = engine::VAlign::Top;
  guide->正文->lineSpacing = 1.3f;
  Button* close = look::AddCloseButton(panel->Find("Header"), "Close", {400, 0}, 96);
  close->onClick.Add([guide] {
    if (AudioController::main) AudioController::main->返回按钮使用();
    guide->关闭();
  });
  auto* keys = root->AddComponent<KeyDismiss>();
  keys->close = [close] { close->Press(); };
  // Names the view that the keyboard scrolls while the guide is open, so a long text can be read
  // without a finger or a wheel.
  keys->scrolls = view;
  veil->AddComponent<DismissOnTap>()->target = keys;
  root->SetActive(false);
  return guide;
}

}  // namespace layouts
