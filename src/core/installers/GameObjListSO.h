// A data asset holding a list of templates: the level elements the level-design tools place.
#pragma once

#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class GameObjListSO : public gw::DataAsset {
 public:
  std::vector<gw::Ref<gw::GameObject>> gameObjects;
  static void Fields(gw::FieldList<GameObjListSO>& f) { f.field("gameObjects", &GameObjListSO::gameObjects); }
};
