// Registers the lane-side traffic types (car areas, lights, taps and triggers, locks and keys, road
// obstacles) so that scene and template files can name them.
#pragma once

namespace traffic {
void RegisterTrafficLaneTypes();
}  // namespace traffic
