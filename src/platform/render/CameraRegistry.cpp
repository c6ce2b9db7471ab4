/*
 * Keeps two lists of raw pointers, one for cameras and one for virtual cameras, that live for the
 * whole run. The lists own nothing: whoever adds an object must remove it before it dies.
 */
#include "platform/render/CameraRegistry.h"

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace gw {
namespace {

std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> list;
  return list;
}

std::vector<VirtualCamera*>& VirtualCameras() {
  static std::vector<VirtualCamera*> list;
  return list;
}

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

// The span views the live list, so adding or removing a camera while iterating can invalidate it.
std::span<Camera* const> CameraRegistry::cameras() {
  return Cameras();
}

std::span<VirtualCamera* const> CameraRegistry::virtualCameras() {
  return VirtualCameras();
}

// Depth is compared only here; changing it later does not reorder the list until some camera is
// added.
void CameraRegistry::Add(Camera& camera) {
  auto& list = Cameras();
  AddOnce(list, camera);
  // Stable, so equal depths keep their enabling order.
  std::stable_sort(list.begin(), list.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void CameraRegistry::Remove(Camera& camera) {
  std::erase(Cameras(), &camera);
}

void CameraRegistry::Add(VirtualCamera& camera) {
  AddOnce(VirtualCameras(), camera);
}

void CameraRegistry::Remove(VirtualCamera& camera) {
  std::erase(VirtualCameras(), &camera);
}

}  // namespace gw
