// Registers the car-side traffic types (cars, their movement controllers and look-ahead dummies, front
// detectors, the vehicle registry) so that scene and template files can name them.
#pragma once

namespace traffic {
void RegisterTrafficCarTypes();
}  // namespace traffic
