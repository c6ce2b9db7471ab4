// Whether the pointer is over the user interface, so that a tap on a button never also reaches the road
// behind it. Asks the current UI event system, which hit-tests the pointers once per frame.
#pragma once

#include <vector>

namespace gw {
class GameObject;
}  // namespace gw

class PointerStatusCheck {
 public:
  PointerStatusCheck() = delete;

  // The UI element under the mouse pointer this frame (the topmost one takes the pointer), if any.
  static std::vector<gw::GameObject*> GetEventSystemRaycastResults();
  // True when any element lies on the layer named "UI"; false for an empty list.
  static bool IsPointerOverUIElement(const std::vector<gw::GameObject*>& eventSystemRaycastResults);
  // The two combined, answered without building the list.
  static bool IsPointerOverUIElement();
};
