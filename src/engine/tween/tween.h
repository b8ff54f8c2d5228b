// Tweens: a value moved from its current state to an end over seconds of virtual time, with an ease.
// Tweens advance in the runtime's tween phase, die with their target (a killed target's tween stops
// silently) and can be awaited (co_await tween.completion()).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/task.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
class AudioSource;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InOutSine };
float Evaluate(Ease ease, float t);

class TweenState;

// Handle to a running tween or sequence; copying shares the same tween.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : _s(std::move(s)) {}
  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> fn);
  // Stops it where it is; complete = true jumps to the end first (and runs OnComplete).
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsComplete() const;
  // Completes when the tween completes (or is killed).
  Task<> completion() const;
  const std::shared_ptr<TweenState>& state() const { return _s; }

 private:
  std::shared_ptr<TweenState> _s;
};

namespace tween {
// The general form: `target` only ties the tween's life to an object (nullptr: none).
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds,
         const Object* target = nullptr);
Tween Fade(CanvasGroup* group, float endAlpha, float seconds);
Tween Fade(Graphic* graphic, float endAlpha, float seconds);
Tween Fade(AudioSource* source, float endVolume, float seconds);
Tween Scale(Node* node, Vec3 endScale, float seconds);
Tween Move(Node* node, Vec2 endAnchoredPosition, float seconds);
Tween Color(Graphic* graphic, engine::Color end, float seconds);
// Kills every tween tied to `target`.
void Kill(const Object* target, bool complete = false);
int activeCount();
}  // namespace tween

// Steps run one after another (Append), alongside the previous step (Join), or as pauses.
class Sequence {
 public:
  Sequence();
  Sequence& Append(Tween t);
  Sequence& Join(Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& OnComplete(std::function<void()> fn);
  Tween tween() const { return _t; }
  Task<> completion() const { return _t.completion(); }

 private:
  Tween _t;
};

}  // namespace engine
