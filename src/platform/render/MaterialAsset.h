// A shared, named material authored as a data file ({"type": "Material", "fields": {...}}). Components
// that swap looks at run time hold Ref<MaterialAsset> fields and copy its `material` into a renderer
// slot; every user shares the one loaded instance.
#pragma once

#include "platform/data/DataAsset.h"
#include "platform/render/Material.h"

namespace gw {

class MaterialAsset final : public DataAsset {
 public:
  static void Fields(FieldList<MaterialAsset>& f) { f.field("material", &MaterialAsset::material); }

  Material material;
};

}  // namespace gw
