// The boot scene's last step: on its first frame, once the application-lifetime services of the boot scene
// are up, it loads the loading scene (build index 1).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class BootLoader : public gw::Behaviour {
 public:
  int nextSceneBuildIndex = 1;

  static void Fields(gw::FieldList<BootLoader>& f) {
    f.field("nextSceneBuildIndex", &BootLoader::nextSceneBuildIndex);
  }

 protected:
  void Start() override;
};
