/*
 * Moves a pair of barriers and keeps the lot's flags, its obstacle and the path-finding graph in
 * line with them. On an unoccupied lot, Raise and Lower set the status at once and leave the
 * movement to Slide, which changes the obstacle and rescans only when the movement ends.
 * BarrierParts is passed by value but holds references, so writes to isLowered and the status
 * reach the owning lot.
 */
#include "parking/lots/Barriers.h"

#include "parking/items/ItemBase.h"
#include "parking/items/ParkingGraph.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "traffic/common/Interfaces.h"

namespace Barriers {
namespace {

// Must run before the first tween, since the poses are taken from where the barriers are at that
// moment.
void Remember(BarrierParts& parts) {
  if (parts.rest.known) return;
  if (parts.barrier1) parts.rest.barrier1 = parts.barrier1->localPosition();
  if (parts.barrier2) parts.rest.barrier2 = parts.barrier2->localPosition();
  parts.rest.known = true;
}

// Slides both barriers to their poses; once both are there, the obstacle stands or goes and the graph is
// rescanned.
void Slide(BarrierParts& parts, gw::Vector3 offset1, gw::Vector3 offset2, bool obstacleStands) {
  Remember(parts);
  // Holds its own handle and flag because it may run after parts is gone, when the tween ends.
  auto done = [obstacle = gw::Ref<gw::GameObject>(parts.obstacle), obstacleStands] {
    if (obstacle) obstacle->SetActive(obstacleStands);
    ParkingGraph::Rescan();
  };
  if (!parts.barrier1 || !parts.barrier2) {
    done();
    return;
  }
  gw::Tweens::Kill(parts.barrier1.get());
  gw::Tweens::Kill(parts.barrier2.get());
  gw::DOLocalMove(*parts.barrier1, parts.rest.barrier1 + offset1, kDuration);
  // Both slides start together and last equally long, so the end of the second serves for both.
  gw::DOLocalMove(*parts.barrier2, parts.rest.barrier2 + offset2, kDuration).OnComplete(done);
}

gw::Vector3 AtHeight(const gw::Transform& part, float height) {
  gw::Vector3 position = part.localPosition();
  position.y = height;
  return position;
}

}  // namespace

void Raise(BarrierParts parts) {
  // Cleared even when something stands on the lot: the raise is then put off, and
  // HydraulicController::SetItem makes up for it once the object is gone.
  parts.isLowered = false;
  if (parts.currentObject) return;
  Slide(parts, gw::Vector3::zero(), gw::Vector3::zero(), true);
  parts.lot.status = Status::Full;
}

void Lower(BarrierParts parts) {
  if (parts.isLowered || parts.currentObject) return;
  Slide(parts, kLowered1, kLowered2, false);
  parts.lot.status = Status::Empty;
  parts.isLowered = true;
}

void PressButton(bool pressed, const gw::Ref<gw::Transform>& button,
                 const gw::Ref<gw::GameObject>& buttonParent, IHydraulics& target, float& restHeight,
                 bool& restKnown) {
  if (button && !restKnown) {
    restHeight = button->localPosition().y;
    restKnown = true;
  }
  if (pressed) {
    if (button) {
      gw::Tweens::Kill(button.get());
      // Aims from the remembered height, not the current one: a rest height of 0.3 gives 0.1, even
      // if a release was cut short.
      gw::DOLocalMove(*button, AtHeight(*button, restHeight - kButtonTravel), 0.2f)
          .OnComplete([buttonParent = gw::Ref<gw::GameObject>(buttonParent)] {
            if (buttonParent) buttonParent->SetActive(false);
          });
    }
    target.LowerBarriers();
    return;
  }
  if (button) {
    gw::Tweens::Kill(button.get());
    gw::DOLocalMove(*button, AtHeight(*button, restHeight), 0.5f)
        .OnStart([buttonParent = gw::Ref<gw::GameObject>(buttonParent)] {
          if (buttonParent) buttonParent->SetActive(true);
        });
  }
  target.RaiseBarriers();
}

}  // namespace Barriers
