// The rectangle of a canvas element, kept beside the object's Transform. Anchors (fractions of the
// parent's rectangle) and a size delta give the element's size; the anchored position places its pivot
// relative to the anchors, in canvas units with y up. The layout writes the resulting local position into
// the Transform, so tweens and code may move UI objects through either: a move of the Transform is taken
// into the anchored position at the next layout (or the next call here), and a change of the parent's
// size (a window resize) moves the Transform so that the anchored position holds.
//
// An element is laid out by its parent when the parent has a RectTransform too. On first activation such
// an element takes its place from the anchored position, so the Transform position written in a data
// file for it is not used (its z, rotation and scale are). Elements under a plain parent, and the root
// of a world-space canvas, are placed by their Transform alone.
#pragma once

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/ui/UiKind.h"

namespace gw {

class Canvas;
class Transform;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() { SetKindTag(static_cast<uint8_t>(UiKind::RectTransform)); }

  static void Fields(FieldList<RectTransform>& f) {
    f.field("anchorMin", &RectTransform::anchorMin_);
    f.field("anchorMax", &RectTransform::anchorMax_);
    f.field("pivot", &RectTransform::pivot_);
    f.field("anchoredPosition", &RectTransform::anchoredPosition_);
    f.field("sizeDelta", &RectTransform::sizeDelta_);
  }

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  // Sets the size along one axis, keeping the anchors: the size delta absorbs the difference.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the element's own space, relative to its pivot (x = -pivot.x * width).
  Rect rect() const;
  // The same rectangle in the parent's space: offset by the local position.
  Rect rectInParent() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> worldCorners() const;
  // Pixels, top-left origin: the bounding box of the projected corners; zero when the element is not on a
  // canvas, or a world-space canvas has no main camera or lies behind it.
  Rect screenRect() const;

  // ---- layout, run by the UI event system each frame, parents before children ----
  // Computes the rect from the parent's (null: the parent has no RectTransform) and keeps the Transform
  // in step with the anchored position.
  void LayoutUnder(const Rect* parentRect);
  // The rect of the last layout, and its world corners now.
  const Rect& layoutRect() const { return rect_; }
  std::array<Vector3, 4> layoutWorldCorners() const;

  // Size of a rect laid out in `parentRect`, and where the pivot sits there before the anchored offset.
  static Vector2 SizeIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta);
  static Vector2 AnchorReference(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);

 protected:
  void OnHierarchyActivation(bool active) override;

 private:
  friend class Canvas;

  struct ParentLayout {
    bool laidOut = false;  // the parent has a RectTransform
    bool driven = false;   // the root of an overlay canvas, which the canvas places
    Rect rect;
    const Transform* parent = nullptr;
  };

  ParentLayout FindParentLayout() const;
  ParentLayout LayoutOf(const Rect* parentRect) const;
  Rect RectFor(const ParentLayout& parent) const;
  Vector2 ReferenceFor(const ParentLayout& parent) const;
  // Brings the anchored position and the Transform into step for the given parent rect.
  void Sync(const ParentLayout& parent) const;
  void Apply(Vector2 reference) const;
  void SyncNow() const { Sync(FindParentLayout()); }
  const Canvas* OwnOverlayRoot() const;
  static std::array<Vector3, 4> CornersOf(const Rect& r, const Transform& t);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.f, 100.f};

  Rect rect_;
  // What the last sync wrote and against what, so moves of the Transform and parent changes are seen.
  mutable bool synced_ = false;
  mutable Vector2 appliedLocal_;
  mutable Vector2 lastReference_;
  mutable const Transform* lastParent_ = nullptr;
};

}  // namespace gw
