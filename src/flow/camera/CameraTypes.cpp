/*
 * Hands the camera rig, the drag input and the on-screen joystick to the component registry in one
 * call.
 */
#include "flow/camera/CameraTypes.h"

#include "flow/camera/CameraController.h"
#include "flow/camera/InputSystem.h"
#include "flow/camera/Joystick.h"
#include "platform/data/ComponentRegistry.h"

namespace flow {

void RegisterCameraTypes() {
  gw::RegisterComponent<CameraController>();
  gw::RegisterComponent<InputSystem>();
  gw::RegisterComponent<Joystick>();
}

}  // namespace flow
