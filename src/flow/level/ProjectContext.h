// The application's injection context, created by the boot scene and kept for the whole run: on creation it
// moves to the scene that survives loads, asks its installers (the settings installer with the game's data
// assets) for their bindings, and from then on every scene load binds that scene's services and fills every
// injected field of the scene before anything in it wakes. A second context (the boot scene loaded again)
// removes itself, so each scene is injected once. The scene the first context wakes in is injected by the
// context itself, so it must be that scene's first object.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class DataAssetInstaller;
}  // namespace gw

class ProjectContext : public gw::Behaviour {
 public:
  std::vector<gw::Ref<gw::DataAssetInstaller>> installers;

  static void Fields(gw::FieldList<ProjectContext>& f);

  // The application-wide bindings, or null before this context woke.
  const gw::DiContainer* project() const { return project_.get(); }
  // The container of the scene loaded last, or null before the first load after this context woke.
  gw::DiContainer* sceneContainer() const { return scenes_ ? &scenes_->container() : nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool AnotherContextExists(const ProjectContext& self);

  std::unique_ptr<gw::DiContainer> project_;
  std::unique_ptr<gw::SceneContext> scenes_;  // declared after the container it falls back to
};
