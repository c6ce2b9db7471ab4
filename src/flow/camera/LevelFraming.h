// Fitting the play camera to a level. The level may use the part of the screen below the top bar and
// inside a margin from the edges (its safe area); the fit finds the orthographic view, for the camera's
// authored rotation and the screen's shape, that shows every given world point inside that area. The
// camera keeps its authored distance along its own forward axis, so clipping and draw order stay as
// authored: only where it looks and how much it shows change. A level's points are the corners of what
// a player must see: its cars, lights and obstacles as drawn, its hints, and where its moving things will go.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace gw {
class GameObject;
}  // namespace gw

namespace LevelFraming {

// Viewport fractions, origin bottom-left.
struct SafeArea {
  float left = 0.f;
  float bottom = 0.f;
  float right = 1.f;
  float top = 1.f;
};

struct View {
  gw::Vector3 position;
  float orthographicSize = 0.f;
};

// The area below `topInsetPx` pixels of top bar and inside `marginPx` pixels from each edge.
SafeArea SafeAreaFor(int widthPx, int heightPx, float topInsetPx, float marginPx);

// The view showing every point inside `safe`, its size at least `minSize` (a smaller level is centred in
// the area rather than blown up) and never above `maxSize`. Without points it is the authored view.
View Fit(std::span<const gw::Vector3> points, gw::Quaternion rotation, gw::Vector3 authoredPosition,
         float authoredSize, float aspect, SafeArea safe, float minSize, float maxSize);

// Corners of the world bounds of every active mesh under the level's "CarAreas", "Lights" and
// "Obstacles" groups, the corners of the hint boxes under "OnBoarding" (shown or not), and the points of
// every `FramedContent` in the level.
std::vector<gw::Vector3> ContentPoints(const gw::GameObject& levelRoot);

// Corners of the world bounds of every active mesh on the object and under it.
std::vector<gw::Vector3> DrawnCorners(const gw::GameObject& object);

}  // namespace LevelFraming
