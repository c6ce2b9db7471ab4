/*
 * Builds the tweens that the floating handlers start and then leave to run. They work through
 * callables over raw pointers, and the life token given to SetTarget is what ties each to the
 * object it moves. LaunchJumpFlight combines the placing and moving helpers: it places the
 * element, reads its anchored position, builds the sequence from there and last sets the removal
 * time of the handler's object.
 */
#include "ui/floating/FloatingMotion.h"

#include <algorithm>
#include <utility>

#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/floating/UIElementItem.h"

namespace floating {
namespace {

constexpr float kJumpPower = 4.f;
constexpr int kJumps = 1;
constexpr float kMinPause = 0.05f, kMaxPause = 0.15f;
constexpr int kDyMin = -10, kDyMax = 10;
// Keeps the handler alive for the frame in which a long flight lands.
constexpr float kArrivalMargin = 0.1f;

// The pointer is captured, so the callable is valid only while the rectangle lives; a tween built
// on it needs SetTarget with the rectangle's life token.
gw::TweenGetter<gw::Vector2> AnchoredGetter(gw::RectTransform* rect) {
  return [rect] { return rect->anchoredPosition(); };
}
gw::TweenSetter<gw::Vector2> AnchoredSetter(gw::RectTransform* rect) {
  return [rect](gw::Vector2 value) { rect->SetAnchoredPosition(value); };
}

}  // namespace

gw::Tween FadeOut(gw::CanvasGroup& group, float duration, gw::Ease ease) {
  gw::CanvasGroup* target = &group;
  return gw::Tweens::To([target] { return target->alpha; }, [target](float alpha) { target->alpha = alpha; },
                        0.f, duration)
      .SetEase(ease)
      .SetTarget(target, target->LifeToken());
}

gw::CanvasGroup* FirstChildCanvasGroup(const gw::Transform& parent) {
  if (parent.childCount() == 0) return nullptr;
  return parent.GetChild(0).gameObject().GetComponent<gw::CanvasGroup>();
}

gw::Tween MoveAnchored(gw::RectTransform& rect, gw::Vector2 endValue, float duration) {
  return gw::Tweens::To(AnchoredGetter(&rect), AnchoredSetter(&rect), endValue, duration)
      .SetTarget(&rect, rect.LifeToken());
}

gw::Vector2 AnchoredPositionAt(gw::RectTransform& rect, const gw::Vector3& worldPoint) {
  const gw::Transform& transform = rect.transform();
  // Without a parent, local space is world space, so the point is used as it is.
  const gw::Vector3 local =
      transform.parent() ? transform.parent()->InverseTransformPoint(worldPoint) : worldPoint;
  // The local distance to the point is added to the current anchored position. With anchored x 50,
  // local x 20 and the point at local x 120, the result is 150.
  const gw::Vector2 anchored = rect.anchoredPosition();
  const gw::Vector3 now = transform.localPosition();
  return {anchored.x + local.x - now.x, anchored.y + local.y - now.y};
}

bool PlaceOnScreen(gw::Transform& element, const gw::Vector3& worldPoint) {
  const gw::Camera* camera = gw::Camera::main();
  if (!camera) return false;
  const gw::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  // The screen point's z is a depth, not a place on the canvas, so 0 replaces it.
  element.SetPosition({screen.x, screen.y, 0.f});
  return true;
}

void LaunchJumpFlight(gw::GameObject& handlerObject, gw::RectTransform& element, const gw::Transform& origin,
                      gw::RectTransform* target, const WaypointItem& item, int dxMin, int dxMax,
                      std::function<void()> onArrival) {
  if (!PlaceOnScreen(element.transform(), origin.position())) {
    gw::Debug::LogWarning("'" + handlerObject.name() +
                          "' has no main camera to rise from its origin; it starts where it is");
  }
  // Read after the placing, because the jump is relative to it: from (300, 400) with dx = -150 and
  // dy = 5 it ends at (150, 405).
  const gw::Vector2 p = element.anchoredPosition();
  const int dx = gw::Random::Range(dxMin, dxMax);
  const int dy = gw::Random::Range(kDyMin, kDyMax);
  const gw::Vector2 jumpEnd(p.x + static_cast<float>(dx), p.y + static_cast<float>(dy));
  gw::Tween sequence =
      gw::Tweens::Sequence().Append(gw::Tweens::Jump(AnchoredGetter(&element), AnchoredSetter(&element),
                                                     jumpEnd, kJumpPower, kJumps, item.WaypointMoveTime)
                                        .SetTarget(&element, element.LifeToken()));
  float flightTime = item.WaypointMoveTime;
  if (target) {
    // The target is measured now, before the element moves, so a target that moves during the
    // flight is not followed.
    sequence.Append(
        MoveAnchored(element, AnchoredPositionAt(element, target->transform().position()), item.AnimTime));
    flightTime += item.AnimTime;
  }
  const float pause = gw::Random::Range(kMinPause, kMaxPause);
  sequence.SetEase(gw::Ease::Linear)
      .SetDelay(pause)
      .SetTarget(&element, element.LifeToken())
      .OnComplete(std::move(onArrival));
  // With a pause of 0.1 s, a jump of 0.5 s and a flight of 1 s, the object lives at least 1.7 s; a
  // `LifeTime` of 3 s would win over that, one of 1 s would not.
  gw::Destroy(handlerObject, std::max(item.LifeTime, pause + flightTime + kArrivalMargin));
}

}  // namespace floating
