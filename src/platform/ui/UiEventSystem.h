// The canvas's frame service: which UI element each pointer is over, button clicks, and the draw list of
// every canvas. Add it to the engine after the InputFeed: its OnFrameInput hook then reads this frame's
// input (the mouse position, and each touch, the left mouse button being touch 0), lays the canvases out,
// hit-tests the pointers and dispatches clicks, before any Update runs, so IsPointerOverUI answers the
// same all frame. A press and a release of the same pointer on one interactable button click it. Its
// OnRender hook builds drawList() for the renderer. Tests may feed pointers with ProcessPointers instead
// of going through Input.
//
// Hit-testing sees graphics with `raycastTarget` on active objects, in enabled canvases with their
// raycaster on, not under a canvas group that stops ray casts; the topmost one by draw order takes the
// pointer. "Over the UI" means some such graphic under the pointer is on the "UI" layer.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/DrawList2D.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiLayout.h"

namespace gw {

class Button;
class GameObject;
class World;

enum class PointerPhase { Hover, Began, Held, Ended, Canceled };

struct PointerSample {
  int pointerId = 0;
  Vector2 position;  // pixels, origin bottom-left, y up
  PointerPhase phase = PointerPhase::Hover;
};

class UiEventSystem : public EngineSystem {
 public:
  static constexpr int kMousePointerId = -1;

  // Becomes the current event system until destroyed.
  explicit UiEventSystem(World& world);
  ~UiEventSystem() override;
  UiEventSystem(const UiEventSystem&) = delete;
  UiEventSystem& operator=(const UiEventSystem&) = delete;

  static UiEventSystem* Current() { return current_; }
  // Whether the mouse pointer, or the touch with that finger id, was over the UI this frame (false
  // without a current event system or such a touch).
  static bool IsPointerOverUI();
  static bool IsPointerOverUI(int fingerId);

  void OnFrameInput() override;
  void OnRender() override;

  // Hit-tests this frame's pointers and dispatches clicks; pointers with presses in progress that are
  // missing from `pointers` lose their press.
  void ProcessPointers(std::span<const PointerSample> pointers);
  bool IsOverUI(int pointerId) const;
  // The object whose graphic took the pointer this frame, or null.
  GameObject* PointerTarget(int pointerId) const;

  // Replaces `out` with the quads of every canvas of the world, reusing its storage.
  void BuildDrawList(World& world, DrawList2D& out);
  // The list OnRender built.
  const DrawList2D& drawList() const { return drawList_; }

 private:
  struct PointerResult {
    int pointerId;
    bool overUi;
    Ref<GameObject> target;
  };
  struct Press {
    int pointerId;
    Ref<Button> button;
    bool inside;  // the pointer is still over the button
    bool seen;    // the pointer was reported this frame
  };

  void HandlePress(const PointerSample& sample, Button* under);
  Press* FindPress(int pointerId);
  void ShowButtonStates();

  static inline UiEventSystem* current_ = nullptr;
  UiEventSystem* previous_;
  World& world_;
  UiLayout layout_;
  DrawList2D drawList_;
  std::vector<PointerSample> samples_;
  std::vector<PointerResult> results_;
  std::vector<Press> presses_;
  std::vector<Ref<Button>> clicks_;
};

}  // namespace gw
