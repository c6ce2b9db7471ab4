/*
 * Loads the parking scene by the name ParkingGameManager holds, so the menu and the Next button
 * open the same scene.
 */
#include "flow/parking/ParkingSceneStarter.h"

#include "flow/parking/ParkingGameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

void ParkingSceneStarter::StartGame() {
  gw::World::Current().LoadScene(ParkingGameManager::kParkingSceneName,
                                 "ParkingSceneStarter on '" + gameObject().ScenePath() + "'");
}
