// A level definition: the level's whole content as one template, where the camera stands for it, its move
// budget and whether it is a boss level, and for its authors the fewest taps that win it (its par, proved
// by the level solver) and the mechanic it teaches. Authored as a data file under assets/ and listed, in play
// order, by the level list (LevelSOContainer).
#pragma once

#include <string>

#include "platform/data/DataAsset.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Vellmark::LevelBuilder {

class Level : public gw::DataAsset {
 public:
  bool isBossLevel = false;
  std::string levelName;  // for authors only
  gw::Ref<gw::GameObject> levelEnvironment;
  gw::Vector3 cameraPosition;
  float cameraDistance = 0.f;  // orthographic size of the play and start cameras
  gw::Vector3 cameraRotation{73.f, 0.f, 0.f};
  int carCount = 0;   // for authors only
  int moveCount = 0;  // 0 or less: no move limit
  int par = 0;        // for authors only: the fewest taps that win, as the solver found; 0 when unknown
  // For authors only: the mechanic the level teaches and cannot be won without ("merge", "crash", "key",
  // "pedestrian", "moves"); empty for none.
  std::string teaches;

  static void Fields(gw::FieldList<Level>& f) {
    f.field("isBossLevel", &Level::isBossLevel);
    f.field("levelName", &Level::levelName);
    f.field("levelEnvironment", &Level::levelEnvironment);
    f.field("cameraPosition", &Level::cameraPosition);
    f.field("cameraDistance", &Level::cameraDistance);
    f.field("cameraRotation", &Level::cameraRotation);
    f.field("carCount", &Level::carCount);
    f.field("moveCount", &Level::moveCount);
    f.field("par", &Level::par);
    f.field("teaches", &Level::teaches);
  }
};

// Lists of levels (the level list, the tutorials) call this when they declare their fields, so that the
// level files they name can be read whoever reads the list first.
inline const gw::DataAssetType& RegisterLevelType() {
  return gw::RegisterDataAsset<Level>("Level");
}

}  // namespace Vellmark::LevelBuilder
