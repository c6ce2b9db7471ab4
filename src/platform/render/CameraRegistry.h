// The enabled cameras and virtual cameras of the run, kept as they enable and disable so that
// Camera::main(), the renderer and the camera brain never walk the scene to find them.
#pragma once

#include <span>

namespace gw {

class Camera;
class VirtualCamera;

class CameraRegistry {
 public:
  // Enabled cameras, ordered by depth, then by when they were enabled.
  static std::span<Camera* const> cameras();
  static std::span<VirtualCamera* const> virtualCameras();

  static void Add(Camera& camera);
  static void Remove(Camera& camera);
  static void Add(VirtualCamera& camera);
  static void Remove(VirtualCamera& camera);
};

}  // namespace gw
