#include "platform/physics/BoxOverlap.h"

#include <cmath>

#include <LinearMath/btMatrix3x3.h>

namespace gw {
namespace {

// Added to the absolute rotation terms of the edge-pair axes only: two nearly parallel edges give an axis
// of almost no length, which must never separate the boxes through rounding.
constexpr btScalar kParallelSlack = 1e-6f;

}  // namespace

bool BoxesOverlap(const btTransform& poseA, const btVector3& halfA, const btTransform& poseB,
                  const btVector3& halfB) {
  const btMatrix3x3& axesA = poseA.getBasis();
  const btMatrix3x3& axesB = poseB.getBasis();
  // B's axes and the centre offset in A's frame.
  btScalar r[3][3];
  btScalar absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = axesA.getColumn(i).dot(axesB.getColumn(j));
      absR[i][j] = std::fabs(r[i][j]);
    }
  }
  const btVector3 offset = poseB.getOrigin() - poseA.getOrigin();
  const btScalar t[3] = {offset.dot(axesA.getColumn(0)), offset.dot(axesA.getColumn(1)),
                         offset.dot(axesA.getColumn(2))};
  const btScalar a[3] = {halfA.x(), halfA.y(), halfA.z()};
  const btScalar b[3] = {halfB.x(), halfB.y(), halfB.z()};

  for (int i = 0; i < 3; ++i) {  // A's faces
    const btScalar rb = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
    if (std::fabs(t[i]) >= a[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {  // B's faces
    const btScalar ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >= ra + b[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {  // edge pairs: A's axis i crossed with B's axis j
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const btScalar ra = a[i1] * (absR[i2][j] + kParallelSlack) + a[i2] * (absR[i1][j] + kParallelSlack);
      const btScalar rb = b[j1] * (absR[i][j2] + kParallelSlack) + b[j2] * (absR[i][j1] + kParallelSlack);
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace gw
