/*
 * Ties name strings to the C++ types of the game flow, in a single call that has to run before any
 * scene or data file using those names is read. Components and data assets go through separate
 * registries, and the level and camera groups are delegated to functions of their own.
 */
#include "flow/FlowTypes.h"

#include "flow/camera/CameraTypes.h"
#include "flow/data/CheatManager.h"
#include "flow/data/DataManager.h"
#include "flow/data/Level.h"
#include "flow/data/LevelCoinContainer.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/VariableEditorTool.h"
#include "flow/economy/EconomyManager.h"
#include "flow/game/GameManager.h"
#include "flow/level/LevelTypes.h"
#include "flow/play/PlayManager.h"
#include "flow/xp/LevelXpContainer.h"
#include "flow/xp/XpManager.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"

namespace flow {

void RegisterFlowTypes() {
  // The string is what files refer to, so it must stay the same even if the C++ class is renamed.
  gw::RegisterComponent<DataManager>("DataManager");
  gw::RegisterComponent<CheatManager>("CheatManager");
  gw::RegisterComponent<GameManager>("GameManager");
  gw::RegisterComponent<PlayManager>("PlayManager");
  gw::RegisterComponent<EconomyManager>("EconomyManager");
  gw::RegisterComponent<XpManager>("XpManager");
  Vellmark::LevelBuilder::RegisterLevelType();
  gw::RegisterDataAsset<LevelSOContainer>("LevelSOContainer");
  gw::RegisterDataAsset<LevelCoinContainer>("LevelCoinContainer");
  gw::RegisterDataAsset<LevelXpContainer>("LevelXpContainer");
  gw::RegisterDataAsset<VariableEditorTool>("VariableEditorTool");
  RegisterLevelTypes();
  RegisterCameraTypes();
}

}  // namespace flow
