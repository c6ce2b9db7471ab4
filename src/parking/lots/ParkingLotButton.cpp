/*
 * Turns a change of occupant on this lot into a press or release of a button that works another
 * object's barriers through IHydraulics. Without a target, it behaves as a plain lot.
 */
#include "parking/lots/ParkingLotButton.h"

#include "parking/lots/Barriers.h"
#include "parking/lots/HydraulicController.h"
#include "parking/lots/ParkingLotHydraulics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void ParkingLotButton::Fields(gw::FieldList<ParkingLotButton>& f) {
  f.base<ParkingLotBase>();
  f.field("targetParkingLotController", &ParkingLotButton::targetParkingLotController);
  f.field("hydraulicController", &ParkingLotButton::hydraulicController);
  f.field("buttonParent", &ParkingLotButton::buttonParent);
  f.field("button", &ParkingLotButton::button);
}

IHydraulics* ParkingLotButton::Target() const {
  if (targetParkingLotController) return targetParkingLotController.get();
  if (hydraulicController) return hydraulicController.get();
  return nullptr;
}

void ParkingLotButton::SetItem(gw::GameObject* go) {
  // The base call comes first because it stores `go` in currentObject, which then decides whether
  // the button counts as pressed.
  ParkingLotBase::SetItem(go);
  if (IHydraulics* target = Target()) {
    Barriers::PressButton(static_cast<bool>(currentObject), button, buttonParent, *target, buttonRestHeight_,
                          buttonRestKnown_);
  }
}
