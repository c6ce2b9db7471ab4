// The camera: how the world is projected onto the screen (orthographic or perspective), what colour
// the background is cleared to, and the conversions between world points, screen pixels and rays that
// tap handling and floating UI need. Pure math on the transform and Screen size, so headless runs and
// tests use it without any graphics. The main camera is the first enabled camera on an object tagged
// "MainCamera". View space follows the GL convention: the camera looks along -z there, while in the
// world it looks along its transform's forward (+z).
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {

class Camera : public Behaviour {
 public:
  static void Fields(FieldList<Camera>& f) {
    f.field("orthographic", &Camera::orthographic);
    f.field("orthographicSize", &Camera::orthographicSize);
    f.field("fieldOfView", &Camera::fieldOfView);
    f.field("nearClipPlane", &Camera::nearClipPlane);
    f.field("farClipPlane", &Camera::farClipPlane);
    f.field("backgroundColor", &Camera::backgroundColor);
    f.field("depth", &Camera::depth);
  }

  // First enabled camera (in the order cameras were enabled) on an active object tagged
  // "MainCamera", or null.
  static Camera* main();

  bool orthographic = false;
  float orthographicSize = 5.f;  // half the view height in world units
  float fieldOfView = 60.f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 1.f};
  // Cameras draw in increasing depth (read when the camera is enabled); only the first clears the
  // background, the later ones clear depth and draw on top.
  float depth = 0.f;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 projectionMatrix() const;
  // The same lens for a surface of another shape (render targets that are not the screen).
  Matrix4x4 projectionMatrix(float aspectRatio) const;
  Matrix4x4 worldToCameraMatrix() const;
  // projectionMatrix() * worldToCameraMatrix().
  Matrix4x4 viewProjectionMatrix() const;

  // Pixels, origin bottom-left, y up; z is the distance in front of the camera along its forward.
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  // `screenPoint.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  // Starts on the near plane and points away from the camera through the pixel.
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  // 0..1 across the screen, origin bottom-left.
  Vector3 WorldToViewportPoint(Vector3 worldPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace gw
