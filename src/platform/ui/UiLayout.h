// One frame's view of every active canvas: the layout pass (each RectTransform placed from its parent,
// parents first), the visible graphics in draw order with their screen rects and the alpha, raycast and
// interactable state that canvas groups give them, and the buttons found on the way. Rebuilt whenever
// the event system needs it (pointer handling, drawing); its storage is reused, so a steady frame
// allocates nothing.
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

  // Lays out every enabled root canvas and collects what they show.
  void Build();
  // What lies under a point (pixels, top-left origin), by the last Build.
  Hit Raycast(Vector2 topLeftPixels, int uiLayer) const;
  // Appends the quads of the last Build, in draw order.
  void Draw(DrawListWriter& out) const;

  struct ButtonEntry {
    Button* button;
    bool interactable;  // with the canvas groups above it
  };
  const std::vector<ButtonEntry>& buttons() const { return buttons_; }

 private:
  struct Pass {
    Canvas* canvas;
    bool worldSpace;
    float scale;
    float distance;  // from the camera, for world-space canvases
    Rect rootRect;
  };
  struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  struct Node {
    Graphic* graphic;
    RectTransform* rect;
    int pass;
    Rect screen;
    float alpha;
    bool raycast;
  };

  void CollectPasses();
  void Walk(Transform& t, const Rect* parentRect, GroupState state, int pass, bool root);
  void AddGraphics(Transform& t, RectTransform* rect, const GroupState& state, int pass);

  std::vector<Pass> passes_;
  std::vector<Node> nodes_;
  std::vector<ButtonEntry> buttons_;
  const Camera* camera_ = nullptr;
};

}  // namespace gw
