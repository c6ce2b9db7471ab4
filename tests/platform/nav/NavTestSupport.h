// Shared set-up of the navigation tests: a fresh engine per test (with its physics world), road points
// under a named root, road blocks on an obstacle layer, and a graph holder built in code.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace gw::testing {

inline constexpr int kBlockLayer = 8;
inline constexpr int kBlockMask = 1 << kBlockLayer;

class NavTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // An object whose children are the points, in order.
  static GameObject& Points(const std::string& rootName, std::initializer_list<Vector3> points) {
    GameObject& root = GameObject::Create(rootName);
    int index = 0;
    for (const Vector3& p : points) {
      GameObject& point = GameObject::Create(rootName + "." + std::to_string(index++));
      point.transform().SetParent(&root.transform());
      point.transform().SetPosition(p);
    }
    return root;
  }

  // A solid box on the obstacle layer, standing on the road at `center`.
  static GameObject& Block(Vector3 center, Vector3 size, int layer = kBlockLayer) {
    GameObject& block = GameObject::Create("Block");
    block.SetLayer(layer);
    block.transform().SetPosition(center);
    block.AddComponent<BoxCollider>().size = size;
    return block;
  }

  static NavGraphHolder& Holder() { return GameObject::Create("Navigation").AddComponent<NavGraphHolder>(); }

  static PointGraph& AddPointGraph(NavGraphHolder& holder, const std::string& rootName, float maxDistance,
                                   int mask = 0) {
    PointGraph& graph = holder.pointGraphs.emplace_back();
    graph.rootName = rootName;
    graph.maxDistance = maxDistance;
    graph.mask = mask;
    return graph;
  }

  Engine engine;
};

// The distance travelled along a path of points.
inline float PathLength(const std::vector<Vector3>& points) {
  float length = 0.f;
  for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace gw::testing
