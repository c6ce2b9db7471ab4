/*
 * Resolves which material slot a primitive is drawn with: the writable lookup adds a missing slot
 * 0, while the const one leaves the list alone and falls back to a shared default material.
 */
#include "platform/render/MeshRenderer.h"

#include <stdexcept>
#include <string>

namespace gw {

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

void MeshRenderer::SetMaterial(int index, Material value) {
  if (index < 0) throw std::out_of_range("material slot " + std::to_string(index) + " is negative");
  const auto slot = static_cast<size_t>(index);
  // Setting slot 3 on a one-slot list resizes it to 4, leaving slots 1 and 2 as defaults.
  if (slot >= materials.size()) materials.resize(slot + 1);
  materials[slot] = std::move(value);
}

const Material& MeshRenderer::drawMaterial() const {
  static const Material kPlain;
  return materials.empty() ? kPlain : materials.front();
}

}  // namespace gw
