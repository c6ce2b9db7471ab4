#include "flow/level/ProjectContext.h"

#include "platform/di/DataAssetInstaller.h"
#include "platform/log/Debug.h"
#include "platform/scene/World.h"

void ProjectContext::Awake() {
  if (AnotherContextExists(*this)) {
    gw::Destroy(gameObject());
    return;
  }
  gw::Scene& home = gameObject().scene();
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
  // The scene this context came with was populated before it existed: a scene started directly (in
  // development, or a play scene run on its own) is injected now, before its later objects wake.
  scenes_->Install(home);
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

void ProjectContext::Fields(gw::FieldList<ProjectContext>& f) {
  f.field("installers", &ProjectContext::installers);
}
