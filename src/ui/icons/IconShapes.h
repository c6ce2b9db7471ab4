// Compound outlines several icons share: stars, hearts, regular polygons. Internal to the painters.
#pragma once

#include <vector>

#include "ui/icons/Shape.h"

namespace gw::icons {

// Points of a star alternating between the outer and inner radius, the first tip at `rotationDeg`
// (-90 points straight up).
std::vector<Vector2> StarPoints(Vector2 center, float outerRadius, float innerRadius, int tips,
                                float rotationDeg = -90.f);
// Star with corners rounded by `rounding` while keeping its outer size.
Shape Star(Vector2 center, float outerRadius, float innerRadius, float rounding = 0.f, int tips = 5);
Shape RegularPolygon(Vector2 center, float radius, int sides, float rotationDeg = -90.f);
// Heart whose lobes have radius `lobeRadius`; `center` is the dip between the lobes' centres.
Shape Heart(Vector2 center, float lobeRadius);

}  // namespace gw::icons
