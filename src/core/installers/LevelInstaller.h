// The scene's level-builder installer: a scene service with no state of its own, injected into the level
// builder's loaders, which only hold the reference.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Vellmark::LevelBuilder {

class LevelInstaller : public gw::Behaviour {
 public:
  static constexpr bool kSceneService = true;
};

}  // namespace Vellmark::LevelBuilder
