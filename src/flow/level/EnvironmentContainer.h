// The catalogue of environments levels are built in (summer, winter, beach), each a set of templates for
// the ground, the ceiling and the props in front and behind, plus the wall, corner and grid-label templates
// the level-design tools place. Authoring data only: the game binds it for injection but reads none of it
// while playing.
#pragma once

#include <span>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

enum class EnvironmentType { Summer = 0, Winter = 1, Beach = 2 };

template <>
struct gw::EnumNames<EnvironmentType> {
  static std::span<const gw::EnumEntry> Get() {
    static constexpr gw::EnumEntry kNames[] = {{0, "Summer"}, {1, "Winter"}, {2, "Beach"}};
    return kNames;
  }
};

struct EnvironmentClass {
  EnvironmentType environmentType = EnvironmentType::Summer;
  gw::Ref<gw::GameObject> environmentPrefab;
  gw::Ref<gw::GameObject> ceilingPrefab;
  gw::Ref<gw::GameObject> frontProbPrefab;
  gw::Ref<gw::GameObject> backProbPrefab;

  static void Fields(gw::FieldList<EnvironmentClass>& f) {
    f.field("environmentType", &EnvironmentClass::environmentType);
    f.field("environmentPrefab", &EnvironmentClass::environmentPrefab);
    f.field("ceilingPrefab", &EnvironmentClass::ceilingPrefab);
    f.field("frontProbPrefab", &EnvironmentClass::frontProbPrefab);
    f.field("backProbPrefab", &EnvironmentClass::backProbPrefab);
  }
};

class EnvironmentContainer : public gw::DataAsset {
 public:
  std::vector<EnvironmentClass> environments;
  gw::Ref<gw::GameObject> wallPrefab;
  gw::Ref<gw::GameObject> cornerPrefab;
  gw::Ref<gw::GameObject> coordinatePrefab;
  std::vector<gw::Ref<gw::GameObject>> numberPrefabs;
  std::vector<gw::Ref<gw::GameObject>> letterPrefabs;

  static void Fields(gw::FieldList<EnvironmentContainer>& f) {
    f.field("environments", &EnvironmentContainer::environments);
    f.field("wallPrefab", &EnvironmentContainer::wallPrefab);
    f.field("cornerPrefab", &EnvironmentContainer::cornerPrefab);
    f.field("coordinatePrefab", &EnvironmentContainer::coordinatePrefab);
    f.field("numberPrefabs", &EnvironmentContainer::numberPrefabs);
    f.field("letterPrefabs", &EnvironmentContainer::letterPrefabs);
  }
};
