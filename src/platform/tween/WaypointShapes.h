// The offset lists behind punches and shakes (see WaypointPlugin). Both have max(2, vibrato * duration)
// waypoints and end on zero, so the animated value comes back to where it started.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace gw {

// Swings along the punch direction with a linearly shrinking amplitude; the backswings are scaled by
// elasticity (0: never past the start, 1: as far back as forward).
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity);

// Jumps in random directions drawn from gw::Random, each one turned away from the previous by up to
// randomness degrees, scaled per axis by strength and, with fadeOut, shrinking linearly.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut);

}  // namespace gw
