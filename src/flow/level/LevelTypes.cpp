/*
 * Makes the level-loading components and data assets known to the registries, in one call.
 */
#include "flow/level/LevelTypes.h"

#include "flow/level/BootLoader.h"
#include "flow/level/DynamicLevelLoader.h"
#include "flow/level/EnvironmentContainer.h"
#include "flow/level/EnvironmentGenerator.h"
#include "flow/level/LevelIndex.h"
#include "flow/level/LevelLoader.h"
#include "flow/level/LoadingController.h"
#include "flow/level/Palette.h"
#include "flow/level/ProjectContext.h"
#include "flow/level/StaticLevelLoader.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"

namespace flow {

void RegisterLevelTypes() {
  using namespace Vellmark::LevelBuilder;
  gw::RegisterComponent<ProjectContext>();
  gw::RegisterComponent<BootLoader>();
  gw::RegisterComponent<LevelLoader>();
  gw::RegisterComponent<LoadingController>();
  gw::RegisterComponent<EnvironmentGenerator>();
  // The types from the level builder's namespace are registered under an explicit short name; the
  // global ones pass none.
  gw::RegisterComponent<StaticLevelLoader>("StaticLevelLoader");
  gw::RegisterComponent<DynamicLevelLoader>("DynamicLevelLoader");
  gw::RegisterComponent<LevelIndex>("LevelIndex");
  // The field declarations of LevelIndexItem and StaticLevelLoader call this too, so it can run
  // more than once.
  RegisterLevelType();
  gw::RegisterDataAsset<Palette>("Palette");
  gw::RegisterDataAsset<EnvironmentContainer>();
}

}  // namespace flow
