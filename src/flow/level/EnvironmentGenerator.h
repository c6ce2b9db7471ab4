// Builds the level of this attempt. On the play scene's first frame it takes the current level definition,
// instantiates its environment template (roads, car areas, cars, lights, obstacles) through the injection
// container, at the world origin with the template's own rotation, so every injected field of the content
// is filled before it wakes, and then has the active path graph rescanned so that paths follow the new
// roads. The scene lists it before the play counters, whose first frame counts the cars it created.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class DataManager;
namespace Vellmark::LevelBuilder {
class Level;
}  // namespace Vellmark::LevelBuilder
namespace gw {
class DiContainer;
}  // namespace gw

class EnvironmentGenerator : public gw::Behaviour {
 public:
  gw::Ref<DataManager> dataManager;
  gw::Ref<gw::DiContainer> diContainer;
  gw::Ref<Vellmark::LevelBuilder::Level> currentLevel;

  // Ahead of the play counters in every ordered phase; first frames follow scene order, so the scene also
  // lists the generator before them.
  static constexpr int kExecutionOrder = -1000;

  static void Fields(gw::FieldList<EnvironmentGenerator>& f);
  int ExecutionOrder() const override { return kExecutionOrder; }

  // The root of the content this generator instantiated, or null.
  gw::GameObject* environment() const { return environment_.get(); }

 protected:
  void Start() override;

 private:
  // The level's content, or null (with a warning) when there is nothing to build.
  const gw::GameObject* LevelTemplate();
  void Instantiate(const gw::GameObject& levelTemplate);

  gw::Ref<gw::GameObject> environment_;
};
