// The motions the floating elements share: fading a canvas group out, moving and jumping a canvas
// rectangle by its anchored position, placing a canvas element over a point of the world, and the
// jump-then-fly of the experience and diamond elements. Every tween here targets the life of what it
// moves, so it ends quietly when that object is destroyed first.
#pragma once

#include <functional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace gw {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace gw

struct WaypointItem;

namespace floating {

gw::Tween FadeOut(gw::CanvasGroup& group, float duration, gw::Ease ease);
// The canvas group on the first child of `parent`, or null (no child, or no group there).
gw::CanvasGroup* FirstChildCanvasGroup(const gw::Transform& parent);

gw::Tween MoveAnchored(gw::RectTransform& rect, gw::Vector2 endValue, float duration);
// The anchored position that puts the pivot of `rect` on the world point (in its parent's plane).
gw::Vector2 AnchoredPositionAt(gw::RectTransform& rect, const gw::Vector3& worldPoint);
// Puts the element on the main camera's screen position of `worldPoint` (z = 0), which is the world
// position of an overlay canvas. Without a main camera the element stays where it is and false comes back.
bool PlaceOnScreen(gw::Transform& element, const gw::Vector3& worldPoint);

// The jump-then-fly of an experience point or a diamond. Places `element` over the origin, then, after a
// random pause of 0.05 s to 0.15 s, jumps it (power 4, one jump, `WaypointMoveTime`) to its anchored
// position moved by dx (an integer in [dxMin, dxMax)) and dy (an integer in [-10, 10)), and flies it onto
// `target` over `AnimTime`; the sequence is linear. `onArrival` runs when it lands. The handler's object
// goes after `LifeTime`, or just after the arrival when the flight takes longer, so that a payout is never
// cut off. Without a target the element only jumps (and still calls `onArrival`).
void LaunchJumpFlight(gw::GameObject& handlerObject, gw::RectTransform& element, const gw::Transform& origin,
                      gw::RectTransform* target, const WaypointItem& item, int dxMin, int dxMax,
                      std::function<void()> onArrival);

}  // namespace floating
