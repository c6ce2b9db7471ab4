/*
 * Switches a wall between its entrance looks by using the mode's numeric value as an index into
 * entranceObjects, so the list order must match the enum.
 */
#include "traffic/obstacles/FrontWallController.h"

#include "platform/scene/GameObject.h"

void FrontWallController::ParkEntranceObjectSetActive(Vellmark::LevelBuilder::ParkEntranceMode mode) {
  for (const gw::Ref<gw::GameObject>& entrance : entranceObjects) {
    if (entrance) entrance->SetActive(false);
  }
  const auto index = static_cast<size_t>(mode);
  // A missing entry leaves all looks hidden: None is 2, so a list of two shows nothing.
  if (index < entranceObjects.size() && entranceObjects[index]) entranceObjects[index]->SetActive(true);
}

void FrontWallController::Fields(gw::FieldList<FrontWallController>& f) {
  f.field("entranceObjects", &FrontWallController::entranceObjects);
}
