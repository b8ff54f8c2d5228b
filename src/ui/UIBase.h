// UIBase: the base of every page (start-up pages, prompts, banners). A page shows, hides, pauses
// and resumes through four awaitable operations, may open with a full-page fade and/or a scale
// animation, may own background music, and registers itself with UIManager under its own type.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "ui/UIAudioHooks.h"
#include "ui/localization/LanguageSwitchItem.h"
#include "ui/tools/GameState.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

class UIScale;

// What happens to the page underneath when another page opens over it.
enum class NextOperate : int {
  Show = 0,   // it stays visible and is only paused
  Close = 1,  // it is hidden
};

class UIBase : public engine::Component {
 public:
  // Editor-set configuration.
  bool _defaultShow = false;
  MusicClip _bgmClip;
  bool _bgmLoop = true;
  float _bgmFadeIn = 2.0f;   // also used when resuming
  float _bgmFadeOut = 2.0f;  // also used when pausing
  std::vector<LanguageSwitchItem> _controlText;  // for subclasses; the base never reads it
  bool _isFade = false;
  bool _isScale = false;
  UIScale* _scale = nullptr;
  // Name of the background child; empty: the page root is its own background.
  std::string _bgNodeName = "Bg";

  virtual std::string BgNodeName() const { return _bgNodeName; }
  bool DefaultShow() const { return _defaultShow; }
  bool IsHadBgm() const { return static_cast<bool>(_bgmClip); }
  bool IsScale() const { return _isScale; }
  engine::CanvasGroup* CanvasGroup() const { return _canvasGroup; }
  engine::Node* Rect() const { return _rect; }
  engine::Node* Bg() const { return _bg; }
  bool IsShowing() const { return _isShowing; }
  // The playing music unit while the page owns music (none once it was destroyed).
  IMusicUnit* BgmUnit() const;

  // Completes when the fade-in has finished (at once without a fade). Already showing: nothing.
  engine::Task<> OnShow();
  // Completes when the fade-out has finished and the close step has run. Runs even when hidden.
  engine::Task<> OnHide();
  // Another page opens over this one: Close hides it, Show only pauses it.
  engine::Task<> OnPause(NextOperate nextOperate);
  // The page over this one has gone; pass what was passed to OnPause.
  engine::Task<> OnResume(NextOperate nextOperate);
  virtual void ChangeLanguage(LanguageType languageType, bool isResize);

 protected:
  // Finds the background, the root's rectangle and canvas group (added when missing), inits _scale.
  void Awake() override;
  // Hides the page, or shows it when shown by default; registers it last.
  void Start() override;

  // One call of UIManager::I()->Register<OwnType>(this).
  virtual void Register() = 0;
  // Steps of the four operations; an override calls the base step and adds its own work.
  virtual void Resume();
  virtual void Pause();
  virtual void Show();
  virtual void Close();

  void SetIsShowing(bool showing) { _isShowing = showing; }
  // The descendant of the background at a slash-separated path, or none.
  engine::Node* Find(const std::string& path) const;

 private:
  engine::Routine StartRoutineFlow();
  void ClearBgmUnit();

  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::Node* _rect = nullptr;
  engine::Node* _bg = nullptr;
  bool _isShowing = false;
  IMusicUnit* _bgmUnit = nullptr;
  engine::Ref<engine::Component> _bgmUnitLife;
};
