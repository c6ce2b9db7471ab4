// A uniform bucket grid over the x/z plane for the nodes of a navigation graph. It answers the nearest node
// of a point and the nodes around a point without looking at every node, which keeps nearest-node lookups
// and the connection search of large graphs cheap. Distances are measured in 3D; only the buckets are flat.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Vector3.h"

namespace gw {

class NodeBuckets {
 public:
  // Indexes the nodes whose `include` flag is set. `cellSize` <= 0 picks a size that holds about two
  // nodes per bucket.
  void Build(std::span<const Vector3> positions, std::span<const uint8_t> include, float cellSize);
  void Clear();
  bool empty() const { return items_.empty(); }

  // The indexed node nearest to `point`, or -1 when nothing is indexed.
  int Nearest(Vector3 point, std::span<const Vector3> positions) const;

  // Calls visit(node) for every indexed node in the buckets that overlap the square of half-size `radius`
  // around `point` (a superset of the nodes within `radius`).
  template <typename Visit>
  void ForEachAround(Vector3 point, float radius, Visit&& visit) const;

 private:
  int CellX(float x) const { return Cell(x - minX_, columns_); }
  int CellZ(float z) const { return Cell(z - minZ_, rows_); }
  int Cell(float offset, int count) const;
  // Lowest distance from `point` to any bucket outside the square of cells [x0, x1] x [z0, z1]; infinity
  // when that square already covers the whole grid.
  float DistanceBeyond(Vector3 point, int x0, int x1, int z0, int z1) const;

  float minX_ = 0.f;
  float minZ_ = 0.f;
  float cellSize_ = 1.f;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<int> cellStart_;  // columns_ * rows_ + 1 offsets into items_
  std::vector<int> items_;
};

template <typename Visit>
void NodeBuckets::ForEachAround(Vector3 point, float radius, Visit&& visit) const {
  if (items_.empty()) return;
  const int x0 = CellX(point.x - radius);
  const int x1 = CellX(point.x + radius);
  const int z0 = CellZ(point.z - radius);
  const int z1 = CellZ(point.z + radius);
  for (int z = z0; z <= z1; ++z) {
    const int rowStart = z * columns_;
    const int begin = cellStart_[static_cast<size_t>(rowStart + x0)];
    const int end = cellStart_[static_cast<size_t>(rowStart + x1 + 1)];
    for (int i = begin; i < end; ++i) visit(items_[static_cast<size_t>(i)]);
  }
}

}  // namespace gw
