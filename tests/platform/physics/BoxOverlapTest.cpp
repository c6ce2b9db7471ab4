// The overlap test trigger pairs of two boxes use instead of Bullet's contact points: it must agree with
// "some point lies strictly inside both boxes", for boxes side by side, turned, and with parallel edges.
#include "platform/physics/BoxOverlap.h"

#include <gtest/gtest.h>

#include <LinearMath/btQuaternion.h>

namespace gw::testing {
namespace {

struct Box {
  btVector3 center;
  btVector3 half;
  float yawDegrees = 0.f;   // about +y
  float rollDegrees = 0.f;  // about +z, applied first
};

struct OverlapCase {
  const char* name;
  Box a;
  Box b;
  bool overlap;
};

btTransform Pose(const Box& box) {
  const btQuaternion yaw(btVector3(0.f, 1.f, 0.f), btRadians(box.yawDegrees));
  const btQuaternion roll(btVector3(0.f, 0.f, 1.f), btRadians(box.rollDegrees));
  return btTransform(yaw * roll, box.center);
}

const btVector3 kUnit(0.5f, 0.5f, 0.5f);

const OverlapCase kCases[] = {
    {"SameBox", {{0, 0, 0}, kUnit}, {{0, 0, 0}, kUnit}, true},
    {"Inside", {{0, 0, 0}, {2, 2, 2}}, {{0.5f, 0, 0}, kUnit}, true},
    {"ShallowOverlap", {{0, 0, 0}, kUnit}, {{0.99f, 0, 0}, kUnit}, true},
    {"TouchingFacesDoNotOverlap", {{0, 0, 0}, kUnit}, {{1, 0, 0}, kUnit}, false},
    {"Apart", {{0, 0, 0}, kUnit}, {{0, 0, 1.2f}, kUnit}, false},
    // A car's detector ahead of it and the car ahead in the same lane, and one lane over.
    {"DetectorOverCarAhead",
     {{0, 0.25f, 0.9f}, {0.4f, 0.25f, 0.45f}},
     {{0, 0.25f, 1.25f}, {0.4f, 0.3f, 0.5f}},
     true},
    {"DetectorBesideNextLane",
     {{0, 0.25f, 0.9f}, {0.4f, 0.25f, 0.45f}},
     {{1.6f, 0.25f, 0.9f}, {0.4f, 0.3f, 0.5f}},
     false},
    // Bounding boxes overlap here, the boxes do not: a corner of the turned box points into the gap.
    {"TurnedCornerInTheGap", {{0, 0, 0}, kUnit, 45}, {{1.05f, 0, 1.05f}, kUnit, 0}, false},
    {"TurnedCornerReachesIn", {{0, 0, 0}, kUnit, 45}, {{1.1f, 0, 0}, kUnit, 0}, true},
    // Rolled onto an edge each, A's top edge along z and B's bottom edge along x, crossing one above the
    // other: only the axis across both edges tells these apart.
    {"CrossedEdgesApart", {{0, 0, 0}, kUnit, 0, 45}, {{0, 1.5f, 0}, kUnit, 90, 45}, false},
    {"CrossedEdgesCutIn", {{0, 0, 0}, kUnit, 0, 45}, {{0, 1.3f, 0}, kUnit, 90, 45}, true},
    // Turned alike: every edge of one is parallel to an edge of the other.
    {"TurnedAlikeApartAlongTheirAxis", {{0, 0, 0}, kUnit, 30}, {{0.505f, 0, 0.8747f}, kUnit, 30}, false},
    {"TurnedAlikeOverlapping", {{0, 0, 0}, kUnit, 30}, {{0, 0, 1.01f}, kUnit, 30}, true},
    {"ThinPlateThroughABox", {{0, 0, 0}, {5, 0.0001f, 5}}, {{1, 0, 1}, kUnit, 10, 20}, true},
};

class BoxOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxOverlapTest, AgreesWithTheBoxesSharingSpace) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(BoxesOverlap(Pose(c.a), c.a.half, Pose(c.b), c.b.half), c.overlap);
  EXPECT_EQ(BoxesOverlap(Pose(c.b), c.b.half, Pose(c.a), c.a.half), c.overlap) << "either way round";
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxOverlapTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gw::testing
