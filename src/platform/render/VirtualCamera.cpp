/*
 * Enabling stamps the camera from one shared rising counter before registering it; disabling takes
 * it off the registry.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/render/CameraRegistry.h"

namespace gw {
namespace {
uint64_t g_nextActivation = 1;
}  // namespace

void VirtualCamera::OnEnable() {
  activationStamp_ = g_nextActivation++;
  CameraRegistry::Add(*this);
}

void VirtualCamera::OnDisable() {
  CameraRegistry::Remove(*this);
}

}  // namespace gw
