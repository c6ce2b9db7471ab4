// One frame's view of every active canvas: the layout pass (each RectTransform placed from its parent,
// parents first), the visible graphics in draw order with their screen rects and the alpha, raycast and
// interactable state that canvas groups give them, and the buttons found on the way. Rebuilt whenever
// the event system needs it: for pointers only the canvases that answer ray casts, for drawing all of
// them, so the many world-space canvases above cars (which take no taps) are laid out once per frame.
// Hidden world-space canvases (a transparent group on the root that takes no taps) are left out before
// sorting, having cost a read of the canvas and of its cached root group. Its storage is reused, so a
// steady frame allocates nothing.
#pragma once

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace gw {

class Button;
class Camera;
class Canvas;
class DrawListWriter;
class Graphic;
class RectTransform;
class Transform;

class UiLayout {
 public:
  struct Hit {
    Graphic* topmost = nullptr;  // the graphic that takes the pointer, or null
    bool overUiLayer = false;    // some graphic under the pointer is on the "UI" layer
  };

  enum class Purpose { Pointers, Drawing };
  // Lays out the enabled root canvases the purpose needs and collects what they show.
  void Build(Purpose purpose = Purpose::Drawing);
  // What lies under a point (pixels, top-left origin), by the last Build.
  Hit Raycast(Vector2 topLeftPixels, int uiLayer) const;
  // Appends the quads of the last Build, in draw order.
  void Draw(DrawListWriter& out) const;

  struct ButtonEntry {
    Button* button;
    bool interactable;  // with the canvas groups above it
  };
  const std::vector<ButtonEntry>& buttons() const { return buttons_; }

  // What orders the canvases' passes.
  struct PassKey {
    bool worldSpace;
    int sortingOrder;
    float distance;       // from the camera, for world-space canvases
    size_t enabledIndex;  // place in the enabled canvases
  };
  struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

 private:
  struct Pass {
    PassKey key;
    Canvas* canvas;
    float scale;
    Rect rootRect;
  };
  struct Node {
    Graphic* graphic;
    RectTransform* rect;
    int pass;
    Rect screen;
    float alpha;
    bool raycast;
  };

  void CollectPasses(Purpose purpose);
  void Walk(Transform& t, const Rect* parentRect, GroupState state, int pass, bool root);
  void AddGraphics(Transform& t, RectTransform* rect, const GroupState& state, int pass);

  std::vector<Pass> passes_;
  std::vector<Node> nodes_;
  std::vector<ButtonEntry> buttons_;
  const Camera* camera_ = nullptr;
};

}  // namespace gw
