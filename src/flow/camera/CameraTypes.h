// Registers the camera placement and drag input types (camera rig, input system, on-screen joystick) so
// that scene files can name them.
#pragma once

namespace flow {
void RegisterCameraTypes();
}  // namespace flow
