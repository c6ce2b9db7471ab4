// The root of a tree of UI elements. A screen-space overlay canvas covers the window: its rectangle is
// the screen divided by its scale factor, and its Transform is kept at the screen centre scaled by that
// factor, so world positions under it are pixels (origin bottom-left). The scale comes from a reference
// resolution (match width 0 .. height 1, blended in log space) or is constant. A world-space canvas is
// placed in the world by its Transform, sized by its RectTransform, and projected through the main
// camera; labels and emoji bubbles above cars use one. World-space canvases draw below the overlay ones;
// within each kind, lower sorting orders draw first. A canvas inside another canvas is an ordinary
// element of the outer one; disabling it hides its elements.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiKind.h"

namespace gw {

class Camera;
class CanvasGroup;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };
enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

template <>
struct EnumNames<RenderMode> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "ScreenSpaceOverlay"}, {2, "WorldSpace"}};
    return kNames;
  }
};
template <>
struct EnumNames<ScaleMode> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "ConstantPixelSize"}, {1, "ScaleWithScreenSize"}};
    return kNames;
  }
};

class Canvas : public Behaviour {
 public:
  Canvas();
  ~Canvas() override;
  static void Fields(FieldList<Canvas>& f) {
    f.field("renderMode", &Canvas::renderMode);
    f.field("sortingOrder", &Canvas::sortingOrder);
    f.field("uiScaleMode", &Canvas::uiScaleMode);
    f.field("referenceResolution", &Canvas::referenceResolution);
    f.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f.field("scaleFactor", &Canvas::scaleFactor);
    f.field("raycasterEnabled", &Canvas::raycasterEnabled);
  }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;  // 0 follows the width, 1 the height
  // Overlay with a constant pixel size: the scale. World space: pixels per canvas unit that text is
  // rasterised at.
  float scaleFactor = 1.f;
  // Whether the canvas's elements answer pointer ray casts at all.
  bool raycasterEnabled = true;

  // Not inside another canvas. Kept between calls until some transform changes parent or some canvas
  // is made or destroyed.
  bool isRootCanvas() const;
  // Canvas units to pixels for overlays; `scaleFactor` for world-space canvases.
  float currentScaleFactor() const;
  // The root rectangle in the canvas's own units, relative to its pivot.
  Rect rootRect() const;
  // Keeps an overlay root's Transform at the screen centre, scaled by the current factor.
  void PlaceOverlayRoot() const;

  // The reference-resolution scale: screen / reference per axis, blended in log2 space by `match`.
  static float ScaleForScreen(Vector2 screen, Vector2 reference, float match);
  // Bounding box in pixels (top-left origin) of four world corners on a canvas of the given kind; false
  // when a world-space canvas has no camera or a corner lies behind it.
  static bool ProjectToScreen(const std::array<Vector3, 4>& corners, RenderMode mode, const Camera* camera,
                              Rect& out);

  // The canvas groups on the canvas's own object: the first one (or null), and whether there are more
  // (then the object's components tell them in order). Kept between calls until some canvas group is
  // made or destroyed, so the layout reads one group per hidden canvas and nothing else of its object.
  struct RootGroups {
    const CanvasGroup* first = nullptr;
    bool more = false;
  };
  RootGroups rootGroups() const;

  // Active and enabled canvases, in the order they were enabled. A canvas leaves the list when it is
  // disabled or destroyed.
  static const std::vector<Canvas*>& enabledCanvases() { return Registry(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Canvas*>& Registry();
  void Unlist();

  static inline uint64_t generation_ = 0;  // canvases made or destroyed so far
  mutable uint64_t rootCheckedAtParents_ = ~uint64_t{0};
  mutable uint64_t rootCheckedAtGeneration_ = ~uint64_t{0};
  mutable bool root_ = true;
  mutable uint64_t groupsCheckedAtGeneration_ = ~uint64_t{0};
  mutable RootGroups rootGroups_;
};

}  // namespace gw
