/*
 * Turns a level into a list of world points and the points into an orthographic view.
 * ContentPoints gathers corners from the level's named groups, its hints and its moving objects;
 * SafeAreaFor converts pixels to viewport fractions; Fit projects the points on the camera's own
 * right and up axes and solves for size and position. Nothing is kept between calls, so the same
 * inputs give the same view.
 */
#include "flow/camera/LevelFraming.h"

#include "flow/camera/FramedContent.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace LevelFraming {
namespace {

constexpr std::array<std::string_view, 3> kFramedGroups{"CarAreas", "Lights", "Obstacles"};
// The hints' world-space boxes, most of them hidden until their step comes.
constexpr std::string_view kHintGroup = "OnBoarding";

void AddHintCorners(const gw::GameObject& hints, std::vector<gw::Vector3>& points) {
  // The `true` brings in hidden hints as well, so the view does not have to change when one
  // appears.
  for (const gw::RectTransform* rect : hints.GetComponentsInChildren<gw::RectTransform>(true)) {
    for (const gw::Vector3& corner : rect->worldCorners()) points.push_back(corner);
  }
}

void AddCorners(const gw::MeshRenderer& renderer, std::vector<gw::Vector3>& points) {
  const gw::Bounds& local = gw::GetPrimitiveMesh(renderer.mesh).bounds;
  const gw::Matrix4x4& toWorld = renderer.transform().localToWorldMatrix();
  // The three low bits of `corner` choose the sign of each axis: 5 is binary 101, which gives (+x,
  // -y, +z). Corners are transformed one by one, so a rotated or scaled mesh contributes its
  // turned box.
  for (int corner = 0; corner < 8; ++corner) {
    const gw::Vector3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
    const gw::Vector3 offset{sign.x * local.extents.x, sign.y * local.extents.y, sign.z * local.extents.z};
    points.push_back(toWorld.MultiplyPoint3x4(local.center + offset));
  }
}

// Starts inside out, so the first point sets both ends of each range. It means nothing until a
// point is added, which Fit ensures by returning early on an empty list.
struct PlaneBox {
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  float minY = std::numeric_limits<float>::max();
  float maxY = std::numeric_limits<float>::lowest();
};

PlaneBox BoxOnViewPlane(std::span<const gw::Vector3> points, gw::Vector3 right, gw::Vector3 up) {
  PlaneBox box;
  for (const gw::Vector3& p : points) {
    const float x = gw::Vector3::Dot(p, right);
    const float y = gw::Vector3::Dot(p, up);
    box.minX = std::min(box.minX, x);
    box.maxX = std::max(box.maxX, x);
    box.minY = std::min(box.minY, y);
    box.maxY = std::max(box.maxY, y);
  }
  return box;
}

}  // namespace

// On a screen of 1000 by 2000 pixels with a top bar of 200 and a margin of 50, the area runs from
// 0.05 to 0.95 across and from 0.025 to 0.875 up.
SafeArea SafeAreaFor(int widthPx, int heightPx, float topInsetPx, float marginPx) {
  const float width = static_cast<float>(std::max(widthPx, 1));
  const float height = static_cast<float>(std::max(heightPx, 1));
  SafeArea area{marginPx / width, marginPx / height, 1.f - marginPx / width,
                1.f - (topInsetPx + marginPx) / height};
  // A window too small for the bar keeps a sliver to frame into rather than a negative area.
  area.right = std::max(area.right, area.left + 0.1f);
  area.top = std::max(area.top, area.bottom + 0.1f);
  return area;
}

View Fit(std::span<const gw::Vector3> points, gw::Quaternion rotation, gw::Vector3 authoredPosition,
         float authoredSize, float aspect, SafeArea safe, float minSize, float maxSize) {
  // The aspect is a divisor below, so a screen without shape keeps the authored view.
  if (points.empty() || aspect <= 0.f) return {authoredPosition, authoredSize};
  const gw::Vector3 right = rotation * gw::Vector3::right();
  const gw::Vector3 up = rotation * gw::Vector3::up();
  const gw::Vector3 forward = rotation * gw::Vector3::forward();
  const PlaneBox box = BoxOnViewPlane(points, right, up);

  // Orthographic size is half the view's height, so the safe area shows 2 * size * (top - bottom)
  // world units. Content 17 units tall in an area spanning 0.85 of the height needs 17 / 1.7 = 10.
  const float fitsHeight = (box.maxY - box.minY) / (2.f * (safe.top - safe.bottom));
  const float fitsWidth = (box.maxX - box.minX) / (2.f * aspect * (safe.right - safe.left));
  // The larger need wins so that both directions fit. `maxSize` is applied last and overrides the
  // others, so content too big for it spills out of the area.
  const float size = std::min(std::max({fitsHeight, fitsWidth, minSize}), maxSize);

  // The content's centre goes to the safe area's centre, which sits off the screen's centre.
  const float centreX =
      0.5f * (box.minX + box.maxX) - (0.5f * (safe.left + safe.right) - 0.5f) * 2.f * size * aspect;
  // With the safe centre at 0.45 and a size of 10, the camera sits 1 unit above the content's
  // centre, which moves the content down, away from the top bar.
  const float centreY = 0.5f * (box.minY + box.maxY) - (0.5f * (safe.bottom + safe.top) - 0.5f) * 2.f * size;
  const float depth = gw::Vector3::Dot(authoredPosition, forward);
  // The three axes are perpendicular unit vectors, so summing the distances along them gives back
  // a world position.
  return {right * centreX + up * centreY + forward * depth, size};
}

std::vector<gw::Vector3> ContentPoints(const gw::GameObject& levelRoot) {
  std::vector<gw::Vector3> points;
  // Group names are compared on direct children of the root only; a group nested deeper is not
  // found by name.
  for (const gw::Transform* child : levelRoot.transform().children()) {
    const gw::GameObject& group = child->gameObject();
    if (group.name() == kHintGroup) AddHintCorners(group, points);
    if (std::find(kFramedGroups.begin(), kFramedGroups.end(), group.name()) == kFramedGroups.end()) continue;
    const std::vector<gw::Vector3> corners = DrawnCorners(group);
    points.insert(points.end(), corners.begin(), corners.end());
  }
  // Searched from the root, so a moving object adds its points whichever group holds it.
  for (const FramedContent* content : levelRoot.GetComponentsInChildren<FramedContent>())
    content->AddFramedPoints(points);
  return points;
}

std::vector<gw::Vector3> DrawnCorners(const gw::GameObject& object) {
  std::vector<gw::Vector3> points;
  for (const gw::MeshRenderer* renderer : object.GetComponentsInChildren<gw::MeshRenderer>()) {
    if (renderer->enabled()) AddCorners(*renderer, points);
  }
  return points;
}

}  // namespace LevelFraming
