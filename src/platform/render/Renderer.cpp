/*
 * Combines a renderer's own flag with its object's active state.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/GameObject.h"

namespace gw {

bool Renderer::isVisible() const {
  return enabled_ && gameObject().activeInHierarchy();
}

}  // namespace gw
