// Tweens: a value moved from its current state to an end over seconds of virtual time, with an ease.
// Tweens advance in the runtime's tween phase, die with their target (a killed target's tween stops
// silently) and can be awaited (co_await tween.completion()). The first tween made under a Runtime
// installs the tween phase hook into it; tween::Install does the same by hand.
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
class Runtime;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InOutSine };
float Evaluate(Ease ease, float t);

class TweenState;
class SequenceState;

// Handle to a running tween or sequence; copying shares the same tween.
// A default-made handle is empty: it reads as complete and its calls do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : _s(std::move(s)) {}
  Tween& SetEase(Ease e);
  // Seconds to wait before it starts; the start value is read when the wait is over.
  Tween& SetDelay(float seconds);
  // Adds a callback run once when it completes (not when it is killed or its target dies).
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
// Ease of new tweens (sequences always start linear).
inline Ease defaultEase = Ease::OutQuad;
// Hooks the tween phase into `runtime` (idempotent); its tweens are dropped when it is destroyed.
void Install(Runtime& runtime);
// The general form: `target` only ties the tween's life to an object (nullptr: none). The start
// value is read from `getter` when the tween starts.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds,
         const Object* target = nullptr);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float seconds,
         const Object* target = nullptr);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float seconds,
         const Object* target = nullptr);
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color end,
         float seconds, const Object* target = nullptr);
// Shortcuts tied to their target; a null target gives an empty (already complete) tween.
Tween Fade(CanvasGroup* group, float endAlpha, float seconds);
Tween Fade(Graphic* graphic, float endAlpha, float seconds);
Tween Fade(AudioSource* source, float endVolume, float seconds);
Tween Scale(Node* node, Vec3 endScale, float seconds);
Tween Move(Node* node, Vec2 endAnchoredPosition, float seconds);
Tween Color(Graphic* graphic, engine::Color end, float seconds);
// Kills every tween tied to `target`, inside sequences too.
void Kill(const Object* target, bool complete = false);
// Running top-level tweens and sequences of the current runtime.
int activeCount();
}  // namespace tween

// Steps run one after another (Append), alongside the previous step (Join), or as pauses. A tween
// put into a sequence stops running on its own and restarts when the sequence reaches it.
class Sequence {
 public:
  Sequence();
  Sequence& Append(Tween t);
  // Starts together with the last appended tween, interval or callback.
  Sequence& Join(Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& OnComplete(std::function<void()> fn);
  Tween tween() const { return _t; }
  Task<> completion() const { return _t.completion(); }

 private:
  SequenceState& state() const;
  Tween _t;
};

}  // namespace engine
