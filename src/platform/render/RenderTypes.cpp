/*
 * Pairs each render type with the string it is looked up by, one template call per type.
 */
#include "platform/render/RenderTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VirtualCamera.h"

namespace gw {

void RegisterRenderTypes() {
  // Data files refer to these strings, so changing one breaks files that use the old name, while
  // renaming only the C++ class does not.
  RegisterComponent<Camera>("Camera");
  RegisterComponent<VirtualCamera>("VirtualCamera");
  RegisterComponent<CameraBrain>("CameraBrain");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<Light>("Light");
  // Registered as a data asset, not a component, and under a name that differs from its class.
  RegisterDataAsset<MaterialAsset>("Material");
}

}  // namespace gw
