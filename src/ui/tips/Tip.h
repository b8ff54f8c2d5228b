// The tip page: a prompt box that slides up while it fades in, stays a second and slides on while
// it fades out. A prompt that arrives while one is showing is dropped, not queued.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "ui/UIBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// Base of the messages pages receive.
class GameEvent {
 public:
  virtual ~GameEvent() = default;
};

class TipPromptEvent : public GameEvent {
 public:
  explicit TipPromptEvent(std::string text) : Prompt(std::move(text)) {}
  std::string Prompt;
};

class Tip : public UIBase {
 public:
  Tip();

  float _staticShowTiem = 1.0f;  // seconds held in place
  float _showTime = 3.0f;        // seconds of sliding, half in and half out

  // Starts the prompt unless one is showing.
  void ShowTip(const TipPromptEvent& prompt);
  bool IsPrompting() const { return _isShowing; }

 protected:
  void Awake() override;
  void Register() override;

 private:
  engine::Routine ShowRoutine(std::string prompt);
  engine::Routine Slide(engine::Vec2 from, engine::Vec2 to, float fromAlpha, float toAlpha, float seconds);

  engine::Node* _rect = nullptr;  // the moving box (the background)
  engine::Image* _image = nullptr;
  engine::Text* _text = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::Vec2 _showPos;
  engine::Vec2 _staticShowPos;
  engine::Vec2 _hidePos;
  bool _isShowing = false;
};
