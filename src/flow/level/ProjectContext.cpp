#include "flow/level/ProjectContext.h"

#include "platform/log/Debug.h"
#include "platform/scene/World.h"

void ProjectContext::Awake() {
  if (AnotherContextExists(*this)) {
    gw::Destroy(gameObject());
    return;
  }
  gw::DontDestroyOnLoad(gameObject());
  project_ = std::make_unique<gw::DiContainer>();
  for (const gw::Ref<gw::DataAssetInstaller>& installer : installers) {
    if (!installer) {
      gw::Debug::LogWarning("ProjectContext on '" + name() + "' lists an empty installer");
      continue;
    }
    installer->InstallBindings(*project_);
  }
  scenes_ = std::make_unique<gw::SceneContext>(gw::World::Current(), *project_);
}

void ProjectContext::OnDestroy() {
  scenes_.reset();
  project_.reset();
}

bool ProjectContext::AnotherContextExists(const ProjectContext& self) {
  for (const ProjectContext* context : gw::FindObjectsOfType<ProjectContext>(true)) {
    if (context != &self && context->project_) return true;
  }
  return false;
}
