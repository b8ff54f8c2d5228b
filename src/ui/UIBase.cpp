/*
 * Runs a page from creation to hiding. Awake finds its nodes, then the start routine hides or
 * shows it and registers it. OnShow and OnHide surround the overridable Show and Close steps with
 * music and an optional fade; OnPause and OnResume either call them or run the lighter Pause and
 * Resume steps. _isShowing, set in Show and cleared in Close, keeps a second OnShow from
 * restarting the music.
 */
#include "ui/UIBase.h"

#include "engine/core/node.h"
#include "engine/widgets/controls.h"
#include "ui/CanvasGroupExtendTool.h"
#include "ui/FadeMask.h"
#include "ui/UIScale.h"
#include "ui/tools/Log.h"

void UIBase::Awake() {
  const std::string bgName = BgNodeName();
  _bg = bgName.empty() ? node() : node()->Find(bgName);
  _rect = node();
  _canvasGroup = node()->GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = node()->AddComponent<engine::CanvasGroup>();
  if (_scale) _scale->Init(this);
}

void UIBase::Start() { StartRoutine(StartRoutineFlow()); }

engine::Routine UIBase::StartRoutineFlow() {
  if (!_defaultShow) {
    _isShowing = false;
    CanvasGroupExtendTool::Disable(_canvasGroup);
  } else if (_bg) {
    _bg->SetActive(true);
    co_await OnShow();
  }
  // Reached only after OnShow has finished, so a page that fades in by default cannot be found by
  // type until its fade ends.
  Register();
}

// _bgmUnitLife tracks the unit's component, so once that is destroyed the stale raw pointer is not
// handed out.
IMusicUnit* UIBase::BgmUnit() const { return _bgmUnitLife ? _bgmUnit : nullptr; }

void UIBase::ClearBgmUnit() {
  _bgmUnit = nullptr;
  _bgmUnitLife = {};
}

// The tasks below re-check the page after each wait: a page destroyed mid-fade ends quietly.
engine::Task<> UIBase::OnShow() {
  const std::string name = node()->name;
  if (_isShowing) {
    Log::Info("ui " + name + " showed");
    co_return;
  }
  Log::Info("ui " + name + " showing");
  if (_bg && !_bg->activeSelf()) _bg->SetActive(true);
  if (_bgmClip) {
    ClearBgmUnit();
    if (IMusicUnit* unit = UIAudioHooks::PlayMusicAudioEvent(_bgmClip, _bgmLoop, _bgmFadeIn, _bgmFadeOut)) {
      _bgmUnit = unit;
      _bgmUnitLife = unit->MusicComponent();
      unit->MusicComponent()->node()->SetParent(node());
    }
  }
  Show();
  // Not awaited: the scaling runs alongside the fade, and OnShow completes with the fade alone.
  if (_isScale && _scale) _scale->ScaleIn();
  if (_isFade) co_await FadeMask::I()->FadeIn(_canvasGroup);
}

engine::Task<> UIBase::OnHide() {
  engine::Ref<UIBase> self(this);
  Log::Info("ui " + node()->name + " closed");
  if (_bgmClip) {
    // Detached, so hiding does not wait for the music. `true` returns the unit to its pool, which
    // is why the page forgets it at once; Pause passes false and keeps it for Resume.
    if (IMusicUnit* unit = BgmUnit()) unit->FadeOut(_bgmFadeOut, true).Detach();
    ClearBgmUnit();
  }
  if (_isFade) {
    co_await FadeMask::I()->FadeOut(_canvasGroup);
    // The page may have been destroyed during the fade, and Close would touch its members.
    if (!self) co_return;
  }
  Close();
}

engine::Task<> UIBase::OnPause(NextOperate nextOperate) {
  if (nextOperate == NextOperate::Close)
    co_await OnHide();
  else
    Pause();
}

engine::Task<> UIBase::OnResume(NextOperate nextOperate) {
  if (nextOperate == NextOperate::Close)
    co_await OnShow();
  else
    Resume();
}

void UIBase::ChangeLanguage(LanguageType, bool) {}

void UIBase::Show() { _isShowing = true; }

void UIBase::Close() {
  _isShowing = false;
  // A scaling page leaves this to UIScale, which disables the group when the animation ends; doing
  // it here would hide the page before it shrinks.
  if (!_isScale)
    CanvasGroupExtendTool::Disable(_canvasGroup);
  else if (_scale)
    _scale->ScaleOut();
}

void UIBase::Pause() {
  Log::Info(node()->name + "pause");
  if (IMusicUnit* unit = BgmUnit(); _bgmClip && unit) unit->FadeOut(_bgmFadeOut, false).Detach();
}

void UIBase::Resume() {
  Log::Info(node()->name + "resume");
  if (IMusicUnit* unit = BgmUnit(); _bgmClip && unit) unit->FadeIn(_bgmFadeIn);
}

engine::Node* UIBase::Find(const std::string& path) const { return _bg ? _bg->Find(path) : nullptr; }
