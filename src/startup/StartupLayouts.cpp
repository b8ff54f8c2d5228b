#include "startup/StartupLayouts.h"

#include <cmath>

#include "engine/backend/redraw_pacer.h"
#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "startup/InitLoadPage.h"
#include "startup/LogoShow.h"
#include "startup/NetPrompt.h"
#include "startup/pages/InfoAgree.h"
#include "ui/focus/KeyFocus.h"
#include "ui/look/PageLook.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// Under half a second a logo, so a launch is not spent waiting on them, and no dip to black
// between them: all three pages lie on the same sea, so each fades in over the one before, which
// stays at full strength beneath it. The studio's name is there from the first frame; the title
// card fades in over it; the loading page fades in over the title card (the logos are taken off
// the screen once it covers them).
const AlphaCurve kFirstLogoCurve{{{0, 1}, {0.4f, 1}}};
// The title card's hold is short of the frames after which a still window slows to its idle tick
// (the start-up checks for the chain's end frame by frame meanwhile): the page follows on time.
constexpr float kTitleFadeIn = 0.15f, kTitleHold = 0.2f;
static_assert(kTitleHold * 60 < engine::RedrawPacer::kStillFramesBeforeIdle);
const AlphaCurve kLogoCurve{{{0, 0}, {kTitleFadeIn, 1}, {kTitleFadeIn + kTitleHold, 1}}};

// Point at an angle around c, with degrees turned into radians. With radius 10, 0 degrees gives
// c.x + 10 and 90 degrees gives c.y + 10.
Vec2 Polar(Vec2 c, float radius, float degrees) {
  const float a = degrees * 3.14159265f / 180;
  return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
}

engine::Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

LogoShow* AddLogo(Node* parent, const char* name, const AlphaCurve& curve) {
  Node* root = parent->AddChild(name);
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  bg->GetComponent<engine::Image>()->raycastTarget = false;  // a logo never takes a tap
  auto* logo = root->AddComponent<LogoShow>();
  logo->_canvas = root->GetComponent<engine::CanvasGroup>();
  logo->_canvas->alpha = curve.Evaluate(0);
  logo->_alphaCurve = curve;
  return logo;
}

// A compass rose over a wave: the studio's mark.
engine::Sprite StudioMark() {
  return {"startup/studio", [](engine::Painter& p, const engine::Rect& box, Color tint) {
            const Vec2 c = box.center();
            // Sizes come from the width alone, so the box should be square. In the 360-unit mark r
            // is 180: the outer ring runs from 154.8 to 180 and the navy disc reaches 144, leaving
            // a gap of 10.8 between them.
            const float r = box.width * 0.5f;
            p.FillRing(c, r * 0.86f, r, Tinted(look::kParchment, tint));
            p.FillCircle(c, r * 0.8f, Tinted(look::kNavy, tint));
            // Four triangles a quarter turn apart. For i = 1 the angle is 90, so the tip lies 0.74
            // r along y and the base corners 0.14 r to either side of the centre; this one takes
            // the accent colour.
            for (int i = 0; i < 4; ++i) {
              const float a = 90.0f * i;
              const Vec2 tip = Polar(c, r * 0.74f, a);
              const Vec2 left = Polar(c, r * 0.14f, a + 90);
              const Vec2 right = Polar(c, r * 0.14f, a - 90);
              p.FillPolygon({left, tip, right}, Tinted(i == 1 ? look::kAccent : look::kParchmentLight, tint));
            }
            // Painted last so that it covers the middle, where the four bases meet.
            p.FillCircle(c, r * 0.12f, Tinted(look::kParchment, tint));
          }};
}

// A ring the loader's fill eats away and grows back.
engine::Sprite LoaderRing() {
  return {"startup/loader", [](engine::Painter& p, const engine::Rect& box, Color tint) {
            // In the loader's 180-unit box the ring runs from radius 72 to 90, a band 18 wide.
            p.FillRing(box.center(), box.width * 0.40f, box.width * 0.5f, Tinted(look::kParchment, tint));
          }};
}

// The game's name as the title card shows it. The loading page that follows the card shows it in the
// same place and size, so the hand-over from one to the other reads as one title, not two.
engine::Text* AddGameTitle(Node* bg) {
  engine::Text* title = look::AddLabel(bg, "Name", "远航", 220, look::kParchmentLight, {0, 180}, {900, 330});
  title->bold = true;
  return title;
}

// The health advisory, handed over the same way: it stays readable from the title card's fade-in
// until the loading page fades out over the home screen.
void AddHealthAdvisory(Node* bg) {
  look::AddLabel(bg, "Health", "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。", 32, look::kMist, {0, -820},
                 {1000, 60});
}

}  // namespace

LogoShow* BuildStudioLogo(Node* parent) {
  LogoShow* logo = AddLogo(parent, "StudioLogo", kFirstLogoCurve);
  Node* bg = logo->node()->Find("Bg");
  Node* mark = bg->AddChild("Mark");
  mark->rect().Place({0.5f, 0.5f}, {0, 160}, {360, 360});
  mark->AddComponent<engine::Image>()->sprite = StudioMark();
  mark->GetComponent<engine::Image>()->raycastTarget = false;
  look::AddLabel(bg, "Name", "听潮工作室", 76, look::kParchmentLight, {0, -140}, {900, 120})->bold = true;
  look::AddLabel(bg, "Line", "TIDE LISTENER STUDIO", 36, look::kMist, {0, -240}, {900, 60});
  return logo;
}

LogoShow* BuildTitleCard(Node* parent) {
  LogoShow* logo = AddLogo(parent, "TitleCard", kLogoCurve);
  Node* bg = logo->node()->Find("Bg");
  AddGameTitle(bg);
  look::AddLabel(bg, "Tagline", "扬帆出海，在风暴、疾病与饥荒之间求生。", 44, look::kMist, {0, -20}, {960, 80});
  AddHealthAdvisory(bg);
  return logo;
}

InitLoadPage* BuildInitLoadPage(Node* parent) {
  Node* root = parent->AddChild("InitLoadPage");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  auto* page = root->AddComponent<InitLoadPage>();
  page->_isFade = true;
  page->_title = AddGameTitle(bg);
  AddHealthAdvisory(bg);

  Node* loader = bg->AddChild("Loading");
  loader->rect().Place({0.5f, 0.5f}, {0, -170}, {180, 180});
  page->_loading = loader->AddComponent<engine::Image>();
  page->_loading->sprite = LoaderRing();
  page->_loading->type = engine::Image::Type::Filled;
  page->_loading->fillMethod = engine::Image::FillMethod::Radial360;
  page->_loading->color = look::kParchment;
  page->_downPrompt = look::AddLabel(bg, "Prompt", InitLoadPage::kFirstPrompt, 44, look::kMist, {0, -350}, {960, 80});

  // The download-progress group: a bar and the amounts (hidden; nothing downloads in this game).
  Node* down = bg->AddChild("Download");
  down->rect().Place({0.5f, 0.5f}, {0, -420}, {800, 120});
  page->_downProcessGo = down;
  Node* track = down->AddChild("Track");
  track->rect().Place({0.5f, 0.5f}, {0, 20}, {800, 24});
  auto* trackImage = track->AddComponent<engine::Image>();
  trackImage->color = look::kAbyss;
  trackImage->cornerRadius = 12;
  Node* bar = track->AddChild("Bar");
  bar->rect().Stretch();
  page->_downProcessBar = bar->AddComponent<engine::Image>();
  page->_downProcessBar->color = look::kAccent;
  page->_downProcessBar->type = engine::Image::Type::Filled;
  page->_downProcessBar->fillAmount = 0;
  page->_downProcess = look::AddLabel(down, "Amount", "", 36, look::kMist, {0, -40}, {800, 60});
  down->SetActive(false);

  // The failure notice, over the loader's place.
  Node* fail = look::AddPanel(bg, "Failure", {0, -330}, {920, 620});
  page->_failGo = fail;
  look::AddLabel(fail, "Title", InitLoadPage::kLoadFailedTitle, 60, look::kInk, {0, 220}, {800, 100})->bold = true;
  page->_failReason = look::AddLabel(fail, "Reason", "", 36, look::kMutedInk, {0, 20}, {820, 280});
  page->_failReason->lineSpacing = 1.2f;
#ifdef __EMSCRIPTEN__
  constexpr const char* kRemedy = "请刷新页面重试；你的存档没有被改动。";  // a page is mended by a reload
#else
  constexpr const char* kRemedy = "请重新安装游戏；你的存档没有被改动。";
#endif
  look::AddLabel(fail, "Hint", kRemedy, 36, look::kInk, {0, -130}, {820, 60});
  page->_failQuit = look::AddButton(fail, "Quit", "退出游戏", true, {0, -230}, {420, 110});
  fail->SetActive(false);
  return page;
}

InfoAgree* BuildInfoAgree(Node* parent) {
  Node* root = parent->AddChild("InfoAgree");
  Node* bg = look::AddPageRoot(root);
  look::AddSeaBackground(bg);
  auto* page = root->AddComponent<InfoAgree>();
  page->_isFade = true;
  look::AddLabel(bg, "Name", "远航", 160, look::kParchmentLight, {0, 600}, {900, 240})->bold = true;

  Node* panel = look::AddPanel(bg, "Panel", {0, -150}, {900, 1120});
  look::AddLabel(panel, "Title", "用户协议与隐私政策", 60, look::kInk, {0, 470}, {800, 100})->bold = true;
  look::AddLabel(panel, "Body",
                 "欢迎来到《远航》！\n这是一款单机游戏：存档只保存在你的设备上，"
                 "我们不收集你的个人信息，也不向外发送任何数据。\n请阅读并同意下面两份文件后开始航行。",
                 40, look::kInk, {0, 190}, {780, 420})
      ->lineSpacing = 1.25f;
  page->_fuwu = look::AddLink(panel, "Fuwu", "《用户协议》", 44, {-190, -90}, {340, 90});
  page->_yinsi = look::AddLink(panel, "Yinsi", "《隐私政策》", 44, {190, -90}, {340, 90});
  page->_agree = look::AddButton(panel, "Agree", "同意并继续", true, {0, -270}, {560, 120});
  page->_agree->node()->AddComponent<FocusDefault>();
  page->_cancel = look::AddButton(panel, "Cancel", "不同意并退出", false, {0, -430}, {560, 110}, 44);
  return page;
}

NetPrompt* BuildNetPrompt(Node* parent) {
  Node* root = parent->AddChild("NetPrompt");
  Node* bg = look::AddPageRoot(root);
  look::AddDimCover(bg);
  auto* page = root->AddComponent<NetPrompt>();
  page->_isFade = true;
  Node* panel = look::AddPanel(bg, "Panel", {0, 0}, {860, 620});
  look::AddLabel(panel, "Title", "网络未连接", 60, look::kInk, {0, 200}, {760, 100})->bold = true;
  look::AddLabel(panel, "Body", "请检查设备的网络连接，\n连接后点击“重试”继续启动。", 40, look::kInk, {0, 20}, {760, 180})
      ->lineSpacing = 1.25f;
  page->_reCheckButton = look::AddButton(panel, "Retry", "重试", true, {0, -190}, {420, 120});
  page->_reCheckButton->node()->AddComponent<FocusDefault>();
  return page;
}
