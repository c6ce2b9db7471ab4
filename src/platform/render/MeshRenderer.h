// Draws one built-in primitive with the object's transform. `materials` are the renderer's slots; a
// primitive has one surface, drawn with slot 0 (a renderer with no slot draws plain white). Further
// slots are kept for code that tracks several looks by slot number, as multi-part models do.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace gw {

class MeshRenderer : public Renderer {
 public:
  static void Fields(FieldList<MeshRenderer>& f) {
    f.base<Renderer>();
    f.field("mesh", &MeshRenderer::mesh);
    f.field("materials", &MeshRenderer::materials);
  }

  PrimitiveMesh mesh = PrimitiveMesh::Cube;
  std::vector<Material> materials{Material{}};

  // Slot 0, created when the list is empty.
  Material& material();
  // Replaces slot `index`; an index past the end grows the list with default materials. A negative
  // index is a std::out_of_range error.
  void SetMaterial(int index, Material value);
  // The material that draws the surface (slot 0, or plain white without slots).
  const Material& drawMaterial() const;
};

}  // namespace gw
