/*
 * Copies the voyage state's four offers onto the widgets and passes the player's choices to the
 * rules, whose results go to the controller's Present. A rewarded re-deal takes two callbacks:
 * OnGetReward only sets a flag, and OnRewardAdClose reads it and deals.
 */
#include "game/选择天赋.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "game/GameController.h"
#include "game/rules/VoyageRules.h"
#include "progression/data/DataPool.h"
#include "ui/look/PageLook.h"
#include "ui/effects/CurveAnimation.h"

选择天赋::选择天赋(GameController& controller) : _controller(controller) { instance = this; }

选择天赋::~选择天赋() {
  // A newer screen may have taken the pointer, so only its current holder clears it.
  if (instance == this) instance = nullptr;
}

void 选择天赋::OnEnable() {
  _isGetReward = false;
  _refreshTalent.LoadAd();
}

void 选择天赋::OnDisable() { _refreshTalent.DisposeAllAd(false); }

void 选择天赋::ShowOffers() {
  const rules::VoyageState& s = _controller.voyage;
  for (int i = 0; i < 4; ++i) {
    const int id = s.天赋候选[i];
    const Character_Traits* trait = DataPool::Instance().CTPool.find(id);
    天赋文字[i]->text = trait ? trait->name_CN : "";
    // The rarity's colour, deepened where the parchment would swallow it.
    天赋文字[i]->color = look::Legible(look::HexColor(rules::RarityColour(rules::RarityOfTrait(id))), look::kParchment, 3);
    if (天赋稀有度[i]) {
      天赋稀有度[i]->text = rules::RarityLabel(rules::RarityOfTrait(id));
      // Starts from the name's already deepened colour and asks for 4.5 instead of 3.
      天赋稀有度[i]->color = look::Legible(天赋文字[i]->color, look::kParchment, 4.5f);
    }
    天赋介绍文字[i]->text = trait ? trait->desc_CN : "";
    look::FitText(天赋介绍文字[i], 38, 30);
  }
  同步选择();
}

void 选择天赋::同步选择() {
  const rules::VoyageState& s = _controller.voyage;
  // Set without notifying, so copying the state does not come back through 选择该天赋 as a player's
  // choice.
  for (int i = 0; i < 4; ++i)
    if (天赋选择[i]) 天赋选择[i]->SetIsOnWithoutNotify(s.天赋选择[i]);
}

void 选择天赋::随机天赋() {
  if (帆板) {
    // Off, then on, so the board starts afresh even if it was already enabled.
    帆板->SetEnabled(false);
    帆板->SetEnabled(true);
  }
  ShowOffers();
}

void 选择天赋::刷新随机天赋() {
  GameController& c = _controller;
  c.Present(rules::刷新随机天赋(c.voyage, c.context()));
  ShowOffers();
  _refreshTalent.LoadAd();
}

void 选择天赋::选择该天赋(int index, bool isOn) {
  GameController& c = _controller;
  c.Present(rules::选择该天赋(c.voyage, index, isOn));
}

void 选择天赋::确认选择() {
  GameController& c = _controller;
  c.Present(rules::确认选择(c.voyage));
}

void 选择天赋::OnGetReward() { _isGetReward = true; }

void 选择天赋::OnRewardAdClose() {
  if (!_isGetReward) {
    _refreshTalent.LoadAd();
    return;
  }
  刷新随机天赋();
  // Cleared so that the next ad, if closed early, deals nothing.
  _isGetReward = false;
}
