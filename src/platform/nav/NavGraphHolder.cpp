/*
 * Answers node and path requests over a set of graphs, scanning any unscanned graph before it
 * looks. Enabled holders stand in one shared list whose last entry is the active one, and a shared
 * counter moves whenever that list changes or graphs are scanned. FindPath picks the start node,
 * and with it the graph, then runs the search there and trims the resulting points.
 */
#include "platform/nav/NavGraphHolder.h"

#include <algorithm>
#include <limits>

namespace gw {
namespace {
std::vector<NavGraphHolder*>& EnabledHolders() {
  static std::vector<NavGraphHolder*> holders;
  return holders;
}
uint64_t g_changes = 0;
constexpr int kMaskBits = 32;
}  // namespace

NavGraphHolder* NavGraphHolder::Active() {
  const auto& holders = EnabledHolders();
  return holders.empty() ? nullptr : holders.back();
}

uint64_t NavGraphHolder::ChangeCount() {
  return g_changes;
}

void NavGraphHolder::OnEnable() {
  EnabledHolders().push_back(this);
  ++g_changes;
}

void NavGraphHolder::OnDisable() {
  // Removing a holder from anywhere in the list keeps the order of the rest, so the one enabled
  // before it becomes active again if it was last.
  std::erase(EnabledHolders(), this);
  ++g_changes;
}

void NavGraphHolder::Start() {
  ScanUnscanned();
}

NavGraph& NavGraphHolder::graph(int index) {
  const auto i = static_cast<size_t>(index);
  // With two point graphs, index 3 is gridGraphs[1]; an index past both lists makes at() throw.
  if (i < pointGraphs.size()) return pointGraphs.at(i);
  return gridGraphs.at(i - pointGraphs.size());
}

const NavGraph& NavGraphHolder::graph(int index) const {
  return const_cast<NavGraphHolder&>(*this).graph(index);
}

void NavGraphHolder::Scan() {
  for (int i = 0; i < graphCount(); ++i) graph(i).Scan();
  ++g_changes;
}

void NavGraphHolder::ScanUnscanned() {
  bool scanned = false;
  for (int i = 0; i < graphCount(); ++i) {
    NavGraph& g = graph(i);
    if (g.scanned()) continue;
    g.Scan();
    scanned = true;
  }
  // The counter moves only if something was scanned; otherwise each request would make followers
  // plan again.
  if (scanned) ++g_changes;
}

NavNode NavGraphHolder::NearestNode(Vector3 point, uint32_t graphMask) {
  ScanUnscanned();
  NavNode best;
  float bestSq = std::numeric_limits<float>::infinity();
  // A mask has 32 bits and a shift by 32 or more is undefined, so later graphs cannot be selected.
  for (int i = 0; i < std::min(graphCount(), kMaskBits); ++i) {
    if ((graphMask & (1u << i)) == 0) continue;
    const NavGraph& g = graph(i);
    const int node = g.NearestNode(point);
    if (node < 0) continue;
    const float sq = (g.nodePosition(node) - point).sqrMagnitude();
    // Equal distances keep the graph with the lower index.
    if (sq >= bestSq) continue;
    bestSq = sq;
    best = {i, node, g.nodePosition(node)};
  }
  return best;
}

bool NavGraphHolder::HasNodes(uint32_t graphMask) {
  ScanUnscanned();
  for (int i = 0; i < std::min(graphCount(), kMaskBits); ++i) {
    if ((graphMask & (1u << i)) != 0 && graph(i).walkableCount() > 0) return true;
  }
  return false;
}

NavPath NavGraphHolder::FindPath(Vector3 start, Vector3 end, uint32_t graphMask) {
  NavPath path;
  path.found = FindPath(start, end, graphMask, path.points);
  return path;
}

bool NavGraphHolder::FindPath(Vector3 start, Vector3 end, uint32_t graphMask, std::vector<Vector3>& points) {
  // Clearing first leaves the buffer empty on failure. The search state and nodes_ are reused
  // between calls, so requests on one holder must not overlap.
  points.clear();
  const NavNode from = NearestNode(start, graphMask);
  if (!from.valid()) return false;
  // A path stays on the graph it starts on.
  const NavGraph& g = graph(from.graph);
  const int to = g.NearestNode(end);
  if (!search_.Run(g, from.node, to, nodes_)) return false;
  points.push_back(start);
  for (const int node : nodes_) points.push_back(g.nodePosition(node));
  points.push_back(g.ClosestPointOnNode(to, end));
  TrimBacktracking(points);
  return true;
}

void NavGraphHolder::TrimBacktracking(std::vector<Vector3>& points) {
  // The nearest node of the start may lie behind it, and that of the end beyond it; driving there and
  // back would make a car reverse, so such a first or last node is left out.
  auto needless = [](Vector3 before, Vector3 node, Vector3 after) {
    // A negative dot product means the route turns back by more than 90 degrees at the node. Along
    // one axis, start 0, node -2 and next point 5 give -2 * 7 = -14, so the node goes.
    return node == before || node == after || Vector3::Dot(node - before, after - node) < 0.f;
  };
  if (points.size() >= 3 && needless(points[0], points[1], points[2])) points.erase(points.begin() + 1);
  // The size is read again because the first erase may have left only start and end, which must
  // both stay.
  const size_t n = points.size();
  if (n >= 3 && needless(points[n - 3], points[n - 2], points[n - 1])) points.erase(points.end() - 2);
}

}  // namespace gw
