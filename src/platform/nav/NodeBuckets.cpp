/*
 * Sorts nodes into square buckets on the x/z plane and finds the nearest one by searching outward
 * in rings. Build measures the bounds, settles a cell size and packs node indices bucket by
 * bucket; Nearest starts at the point's bucket and stops once DistanceBeyond shows that unvisited
 * buckets cannot hold anything closer. The buckets keep indices only, so a lookup needs the same
 * positions that Build was given.
 */
#include "platform/nav/NodeBuckets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw {
namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Bounds the bucket count for a graph of `count` nodes, whatever cell size was asked for.
size_t MaxCells(size_t count) {
  // For 50 nodes this allows 264 buckets; a cell size that needs more is doubled until it fits.
  return count * 4 + 64;
}
}  // namespace

void NodeBuckets::Clear() {
  columns_ = rows_ = 0;
  cellStart_.clear();
  items_.clear();
}

void NodeBuckets::Build(std::span<const Vector3> positions, std::span<const uint8_t> include,
                        float cellSize) {
  Clear();
  float maxX = -kInfinity;
  float maxZ = -kInfinity;
  minX_ = minZ_ = kInfinity;
  size_t count = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (!include[i]) continue;
    minX_ = std::min(minX_, positions[i].x);
    minZ_ = std::min(minZ_, positions[i].z);
    maxX = std::max(maxX, positions[i].x);
    maxZ = std::max(maxZ, positions[i].z);
    ++count;
  }
  if (count == 0) return;

  const float extentX = maxX - minX_;
  const float extentZ = maxZ - minZ_;
  if (cellSize <= 0.f) {
    const auto n = static_cast<float>(count);
    // Fifty nodes over 100 by 100 give sqrt(10000 * 2 / 50) = 20. On a straight line along an axis
    // the area is 0, and the second term takes over: 100 * 2 / 50 = 4.
    cellSize = std::max(std::sqrt(extentX * extentZ * 2.f / n), std::max(extentX, extentZ) * 2.f / n);
  }
  // A single node, or nodes all in one spot, have no extent and would give a size of 0, which
  // later divides.
  if (!(cellSize > 0.f) || !std::isfinite(cellSize)) cellSize = 1.f;
  auto cellsFor = [&](float size) {
    return (std::floor(static_cast<double>(extentX / size)) + 1.0) *
           (std::floor(static_cast<double>(extentZ / size)) + 1.0);
  };
  while (cellsFor(cellSize) > static_cast<double>(MaxCells(count))) cellSize *= 2.f;
  cellSize_ = cellSize;
  columns_ = static_cast<int>(extentX / cellSize_) + 1;
  rows_ = static_cast<int>(extentZ / cellSize_) + 1;

  // Counting sort of the nodes by bucket, rows of buckets one after another.
  cellStart_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
  auto cellOf = [&](Vector3 p) { return static_cast<size_t>(CellZ(p.z) * columns_ + CellX(p.x)); };
  for (size_t i = 0; i < positions.size(); ++i) {
    if (include[i]) ++cellStart_[cellOf(positions[i]) + 1];
  }
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  items_.resize(count);
  // Each bucket's cursor starts at its offset and moves on with each node; cellStart_ itself must
  // stay unchanged for lookups.
  std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < positions.size(); ++i) {
    if (include[i]) items_[static_cast<size_t>(fill[cellOf(positions[i])]++)] = static_cast<int>(i);
  }
}

int NodeBuckets::Cell(float offset, int count) const {
  // Written so that points far outside (or not numbers at all) land on the border buckets.
  const float cell = offset / cellSize_;
  if (!(cell > 0.f)) return 0;
  // The border cases come before the cast because converting a float outside the range of int is
  // undefined.
  if (cell >= static_cast<float>(count)) return count - 1;
  return static_cast<int>(cell);
}

float NodeBuckets::DistanceBeyond(Vector3 point, int x0, int x1, int z0, int z1) const {
  float nearest = kInfinity;
  // A side already at the grid's border has no buckets beyond it and is left out. The gaps are
  // flat, which is still a lower bound, as a 3D distance is never shorter than its x or z part.
  if (x0 > 0) nearest = std::min(nearest, point.x - (minX_ + static_cast<float>(x0) * cellSize_));
  if (x1 < columns_ - 1)
    nearest = std::min(nearest, minX_ + static_cast<float>(x1 + 1) * cellSize_ - point.x);
  if (z0 > 0) nearest = std::min(nearest, point.z - (minZ_ + static_cast<float>(z0) * cellSize_));
  if (z1 < rows_ - 1) nearest = std::min(nearest, minZ_ + static_cast<float>(z1 + 1) * cellSize_ - point.z);
  // A gap made negative by rounding must become 0, since the caller squares it and would lose the
  // sign.
  return std::max(nearest, 0.f);
}

int NodeBuckets::Nearest(Vector3 point, std::span<const Vector3> positions) const {
  if (items_.empty()) return -1;
  const int cx = CellX(point.x);
  const int cz = CellZ(point.z);
  int best = -1;
  float bestSq = kInfinity;
  auto visitCell = [&](int x, int z) {
    if (x < 0 || x >= columns_ || z < 0 || z >= rows_) return;
    const auto cell = static_cast<size_t>(z * columns_ + x);
    for (int i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
      const int node = items_[static_cast<size_t>(i)];
      const float sq = (positions[static_cast<size_t>(node)] - point).sqrMagnitude();
      // Ties go to the lower index, so the answer does not depend on the bucket layout.
      if (sq < bestSq || (sq == bestSq && node < best)) {
        bestSq = sq;
        best = node;
      }
    }
  };
  // Ring 0 is the point's own bucket, visited once thanks to the r > 0 test. The column loop
  // leaves out the corners, which the row loop has covered.
  for (int r = 0;; ++r) {
    for (int x = cx - r; x <= cx + r; ++x) {
      visitCell(x, cz - r);
      if (r > 0) visitCell(x, cz + r);
    }
    for (int z = cz - r + 1; z <= cz + r - 1; ++z) {
      visitCell(cx - r, z);
      visitCell(cx + r, z);
    }
    const float beyond = DistanceBeyond(point, cx - r, cx + r, cz - r, cz + r);
    // With buckets of size 4 and the point at the centre of an inner one, a node 3 away is not yet
    // accepted after ring 0 (9 > 4) but is after ring 1 (9 <= 36). An infinite gap means the whole
    // grid was seen, which ends the loop.
    if (beyond == kInfinity || (best >= 0 && bestSq <= beyond * beyond)) return best;
  }
}

}  // namespace gw
