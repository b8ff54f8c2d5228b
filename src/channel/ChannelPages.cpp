/*
 * Builds the node trees of the login page and the two anti-addiction prompts, and hands each page
 * component pointers to the widgets it drives. No click handler is attached here: the builders
 * only fill fields such as `_reAnti` and `_tapLoginButton`, and the page classes act on them. The
 * component sits on the root, while the visible content hangs under the background node that
 * `AddPageRoot` returns.
 */
#include "channel/ChannelPages.h"

#include "channel/LoginAntiPrompt.h"
#include "channel/TaptapAntiPrompt.h"
#include "channel/TaptapLogin.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "ui/look/PageLook.h"

namespace {

// One layout serves both prompts, which differ only in component type and root name. `Prompt` must
// expose `_isFade`, `_reAnti` and `_closeGame`, as types derived from `AntiPrompt` do.
template <class Prompt>
Prompt* BuildAntiPrompt(engine::Node* parent, const char* name) {
  engine::Node* root = parent->AddChild(name);
  engine::Node* bg = look::AddPageRoot(root);
  look::AddDimCover(bg);
  engine::Node* panel = look::AddPanel(bg, "Panel", {0, 0}, {900, 860});
  look::AddLabel(panel, "Title", "防沉迷提示", 64, look::kInk, {0, 320}, {800, 100})->bold = true;
  look::AddLabel(panel, "Message",
                 "根据防沉迷规定，当前时段无法进入游戏。\n请在允许的时间内再来，或稍后重新检测。", 42, look::kInk,
                 {0, 110}, {800, 260})
      ->lineSpacing = 1.3f;
  auto* page = root->AddComponent<Prompt>();
  page->_isFade = true;
  page->_reAnti = look::AddButton(panel, "ReAnti", "重新检测", true, {0, -150}, {600, 136});
  page->_closeGame = look::AddButton(panel, "CloseGame", "退出游戏", false, {0, -320}, {600, 136});
  return page;
}

}  // namespace

TaptapLogin* BuildTaptapLogin(engine::Node* parent) {
  engine::Node* root = parent->AddChild("TaptapLogin");
  engine::Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  look::AddLabel(bg, "Title", "远航", 170, look::kParchmentLight, {0, 620}, {900, 260})->bold = true;
  look::AddLabel(bg, "Tagline", "扬帆之前，请先登录", 48, look::kMist, {0, 450}, {900, 80});

  engine::Node* panel = look::AddPanel(bg, "Panel", {0, -80}, {920, 820});
  look::AddLabel(panel, "Heading", "TapTap 账号登录", 58, look::kInk, {0, 320}, {840, 90})->bold = true;
  look::AddLabel(panel, "Message", "登录 TapTap 账号即可开始远航。\n本游戏已接入防沉迷系统，\n未成年人的游戏时间将受到限制。", 40,
                 look::kInk, {0, 150}, {800, 230})
      ->lineSpacing = 1.3f;

  auto* page = root->AddComponent<TaptapLogin>();
  page->_isFade = true;
  page->_tapLoginButton = look::AddButton(panel, "TapLogin", "TapTap 登录", true, {0, -90}, {660, 144});

  // The agreement row: the tick box and its words toggle together; the two titles are links.
  engine::Node* agree = panel->AddChild("AgreeProtocol");
  // Centres are measured from the panel's middle: this row spans -406 to -46, and the last link
  // ends at 326 + 114 = 440, inside the panel's half width of 460. Widening one piece means
  // shifting the others.
  agree->rect().Place({0.5f, 0.5f}, {-226, -290}, {360, 96});
  auto* hit = agree->AddComponent<engine::Image>();
  // Invisible, yet it gives the button a graphic covering the whole row, so the words toggle as
  // well as the box.
  hit->color = engine::Color::Clear();
  page->_agreeProtocolButton = agree->AddComponent<engine::Button>();
  page->_agreeProtocolButton->targetGraphic = hit;
  engine::Node* tick = agree->AddChild("Tick");
  tick->rect().Place({0.5f, 0.5f}, {-142, 0}, {72, 72});
  page->_agreeToggleImage = tick->AddComponent<engine::Image>();
  // Lets a tap on the box reach the row's button instead of stopping at this image.
  page->_agreeToggleImage->raycastTarget = false;
  look::AddLabel(agree, "Label", "我已阅读并同意", 36, look::kInk, {36, 0}, {270, 60});
  look::EnsureTapArea(agree);
  page->_fuwuPrivacy = look::AddLink(panel, "PrivacyLink", "《隐私政策》", 36, {62, -290}, {228, 80});
  look::AddLabel(panel, "And", "和", 36, look::kInk, {194, -290}, {40, 60});
  page->_privatePrivacy = look::AddLink(panel, "TermsLink", "《用户协议》", 36, {326, -290}, {228, 80});
  page->_selectSprite = look::TickBoxSprite(true);
  page->_unSelectSprite = look::TickBoxSprite(false);
  // The unticked sprite and the disabled login button form one starting state; change them
  // together.
  page->_agreeToggleImage->sprite = page->_unSelectSprite;
  page->_tapLoginButton->interactable = false;

  page->_versionText = look::AddLabel(bg, "Version", "", 36, look::kMist, {0, -880}, {600, 60});
  return page;
}

TaptapAntiPrompt* BuildTaptapAntiPrompt(engine::Node* parent) {
  return BuildAntiPrompt<TaptapAntiPrompt>(parent, "TaptapAntiPrompt");
}

LoginAntiPrompt* BuildLoginAntiPrompt(engine::Node* parent) {
  return BuildAntiPrompt<LoginAntiPrompt>(parent, "LoginAntiPrompt");
}
