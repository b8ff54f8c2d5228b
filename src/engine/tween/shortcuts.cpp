// The typed forms of tween::To and the shortcuts for widgets, rectangles and audio sources.
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"

namespace engine::tween {

// Each To overload fixes the value type so callers can pass plain lambdas; the Make template could
// not deduce T from a lambda.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds,
         const Object* target) {
  return detail::Make(std::move(getter), std::move(setter), end, seconds, target);
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float seconds,
         const Object* target) {
  return detail::Make(std::move(getter), std::move(setter), end, seconds, target);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float seconds,
         const Object* target) {
  return detail::Make(std::move(getter), std::move(setter), end, seconds, target);
}

// The color type is written engine::Color because plain Color in this namespace is the
// tween::Color function.
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color end,
         float seconds, const Object* target) {
  return detail::Make(std::move(getter), std::move(setter), end, seconds, target);
}

// The getters and setters hold raw pointers: a tween never calls them once its target has died.
Tween Fade(CanvasGroup* group, float endAlpha, float seconds) {
  // The check has to come before To: there a null target means "tied to nothing", and the lambdas
  // would then dereference the null pointer.
  if (!group) return {};
  return To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, seconds, group);
}

Tween Fade(Graphic* graphic, float endAlpha, float seconds) {
  if (!graphic) return {};
  // Writes alpha and leaves the rest of the color alone. If a Color tween runs on the same
  // graphic, both write alpha, and the one registered later wins each frame.
  return To([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, endAlpha,
            seconds, graphic);
}

Tween Fade(AudioSource* source, float endVolume, float seconds) {
  if (!source) return {};
  return To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, endVolume,
            seconds, source);
}

Tween Scale(Node* node, Vec3 endScale, float seconds) {
  if (!node) return {};
  // The lambdas fetch rect() on each call and capture just the node, the same object the tween's
  // life is tied to.
  return To([node] { return node->rect().localScale; }, [node](Vec3 s) { node->rect().localScale = s; },
            endScale, seconds, node);
}

Tween Move(Node* node, Vec2 endAnchoredPosition, float seconds) {
  if (!node) return {};
  return To([node] { return node->rect().anchoredPosition; },
            [node](Vec2 p) { node->rect().anchoredPosition = p; }, endAnchoredPosition, seconds, node);
}

Tween Color(Graphic* graphic, engine::Color end, float seconds) {
  if (!graphic) return {};
  // Moves the whole color, alpha included, but not the tint, which Button fades separately.
  return To([graphic] { return graphic->color; }, [graphic](engine::Color c) { graphic->color = c; }, end,
            seconds, graphic);
}

}  // namespace engine::tween
