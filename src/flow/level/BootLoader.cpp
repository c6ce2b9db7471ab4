/*
 * Loads the scene whose build index the field holds, passing along which field and object asked.
 */
#include "flow/level/BootLoader.h"

#include "platform/scene/World.h"

void BootLoader::Start() {
  gw::World::Current().LoadScene(nextSceneBuildIndex,
                                 "BootLoader.nextSceneBuildIndex on '" + gameObject().ScenePath() + "'");
}
