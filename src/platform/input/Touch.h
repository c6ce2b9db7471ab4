// One finger on the screen as the frame sees it. The mouse's left button acts as the touch with finger
// id 0, so code written for fingers also works with the mouse on the desktop.
#pragma once

#include "platform/math/Vector2.h"

namespace gw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin bottom-left, y up
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace gw
