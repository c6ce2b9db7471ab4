/*
 * Projects the world through a lens onto the screen and back. Both directions get the view size at
 * a given depth from one helper, so world-to-screen and screen-to-world conversions undo each
 * other at non-zero depth. The matrices build the same lens for drawing, and enabling or disabling
 * a camera keeps the registry that main() searches up to date.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/CameraRegistry.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace gw {
namespace {

// Half the view size in world units at `distance` in front of the camera.
struct HalfExtents {
  float width;
  float height;
};

HalfExtents ViewHalfExtents(const Camera& cam, float distance) {
  // Orthographic size ignores distance; perspective grows with it: 60 degrees at distance 10 gives
  // 10 * tan(30°), about 5.77.
  const float halfHeight =
      cam.orthographic ? cam.orthographicSize : distance * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * cam.aspect(), halfHeight};
}

}  // namespace

Camera* Camera::main() {
  // The registry is sorted by depth, so among several tagged cameras the lowest depth wins.
  for (Camera* cam : CameraRegistry::cameras()) {
    if (cam->CompareTag("MainCamera")) return cam;
  }
  return nullptr;
}

void Camera::OnEnable() {
  CameraRegistry::Add(*this);
}

void Camera::OnDisable() {
  CameraRegistry::Remove(*this);
}

void Camera::OnDestroy() {
  // The registry holds raw pointers, so none may outlive its camera; removing an absent one does
  // nothing.
  CameraRegistry::Remove(*this);
}

int Camera::pixelWidth() const {
  return Screen::width();
}

int Camera::pixelHeight() const {
  return Screen::height();
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::projectionMatrix() const {
  return projectionMatrix(aspect());
}

Matrix4x4 Camera::projectionMatrix(float aspectRatio) const {
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * aspectRatio;
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Unit scale keeps the transform's own scale out of the view.
  const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
  return Matrix4x4::Scale({1.f, 1.f, -1.f}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::viewProjectionMatrix() const {
  return projectionMatrix() * worldToCameraMatrix();
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::Inverse(t.rotation()) * (worldPoint - t.position());
  const HalfExtents half = ViewHalfExtents(*this, local.z);
  // A perspective view has no size at distance zero, so the centre is returned instead of dividing
  // by zero. Behind the camera the extents turn negative and mirror x and y, so check the sign of
  // z.
  if (half.width == 0.f || half.height == 0.f) return {0.5f, 0.5f, local.z};
  return {0.5f + 0.5f * local.x / half.width, 0.5f + 0.5f * local.y / half.height, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  const Vector3 viewport = WorldToViewportPoint(worldPoint);
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
          viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  // Maps pixels to -1..1: x = 480 on a 1920-pixel screen gives -0.5.
  const float nx = screenPoint.x / static_cast<float>(pixelWidth()) * 2.f - 1.f;
  const float ny = screenPoint.y / static_cast<float>(pixelHeight()) * 2.f - 1.f;
  const HalfExtents half = ViewHalfExtents(*this, screenPoint.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * Vector3{nx * half.width, ny * half.height, screenPoint.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  const Vector3 onNear = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
  // Orthographic rays are parallel; perspective rays fan out from the camera position.
  if (orthographic) return Ray(onNear, transform().forward());
  return Ray(onNear, onNear - transform().position());
}

}  // namespace gw
