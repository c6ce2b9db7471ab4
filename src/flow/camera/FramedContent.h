// What a level object asks the camera to keep in view beyond the meshes it draws now: the places it will
// reach later, such as a convoy's turning points or the far end of a patrol's walk. Level objects that
// move implement it; the camera's fit gathers the points from everything under the level's root.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"

class FramedContent {
 public:
  virtual ~FramedContent() = default;
  virtual void AddFramedPoints(std::vector<gw::Vector3>& points) const = 0;

 protected:
  FramedContent() = default;
  FramedContent(const FramedContent&) = default;
  FramedContent& operator=(const FramedContent&) = default;
};
