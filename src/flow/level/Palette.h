// The level builder's palette: the pieces a layout cell can hold, each with a display name and colour, the
// template it places, its offsets in the flat and the 3D view and the name of the object it goes under.
// Every new item gets a fresh GUID as its id, which layout cells refer to. Authoring data only.
#pragma once

#include <string>
#include <vector>

#include "platform/data/DataAsset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw

namespace Vellmark::LevelBuilder {

// A random (version 4) GUID in its usual text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case.
// Drawn from the system's entropy, not the game's seeded random source, so ids never repeat across runs.
std::string NewGuidText();

struct PaletteItem {
  std::string name;
  std::string id = NewGuidText();
  gw::Color color = gw::Color::white();
  gw::Ref<gw::GameObject> prefab;
  gw::Vector3 offset2D;
  gw::Vector3 offset3D;
  std::string parentName;

  static void Fields(gw::FieldList<PaletteItem>& f);
};

class Palette : public gw::DataAsset {
 public:
  std::vector<PaletteItem> items;

  static void Fields(gw::FieldList<Palette>& f);
};

}  // namespace Vellmark::LevelBuilder
