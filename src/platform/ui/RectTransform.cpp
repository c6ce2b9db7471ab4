/*
 * Computes a canvas element's rectangle from its parent's and keeps the anchored position and the
 * Transform in agreement. Queries and setters that need the parent gather it into a ParentLayout;
 * RectFor then derives the rectangle, and Sync settles which side has changed since the last sync.
 * Sync relies on the remembered local position, reference point and parent, so code that moves the
 * element from here must go through Apply. LayoutUnder does the same work with a parent rect
 * supplied by its caller. Roots of overlay canvases are placed by their canvas, and Sync leaves
 * them alone.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiKind.h"

namespace gw {

// With equal anchors the size is just the delta. In a parent 800 wide, anchors 0.25 and 0.75 with
// a delta of -20 give 400 - 20 = 380.
Vector2 RectTransform::SizeIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                              Vector2 sizeDelta) {
  return Vector2::Scale(anchorMax - anchorMin, parentRect.size()) + sizeDelta;
}

// The pivot picks a point between the two anchors, and has no effect where they coincide. For a
// parent from -400 to 400 and anchors 0.25 and 0.75, pivot 0 gives -200 and pivot 0.5 gives 0.
Vector2 RectTransform::AnchorReference(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                       Vector2 pivot) {
  const Vector2 lo = parentRect.position() + Vector2::Scale(anchorMin, parentRect.size());
  const Vector2 hi = parentRect.position() + Vector2::Scale(anchorMax, parentRect.size());
  return lo + Vector2::Scale(hi - lo, pivot);
}

// Null for a nested canvas or another render mode, so such an element is laid out like the rest.
const Canvas* RectTransform::OwnOverlayRoot() const {
  const Canvas* canvas = FindUiPart<Canvas>(gameObject(), UiKind::Canvas);
  if (!canvas || canvas->renderMode != RenderMode::ScreenSpaceOverlay || !canvas->isRootCanvas())
    return nullptr;
  return canvas;
}

RectTransform::ParentLayout RectTransform::LayoutOf(const Rect* parentRect) const {
  ParentLayout layout;
  layout.parent = transform().parent();
  layout.driven = OwnOverlayRoot() != nullptr;
  // Being driven wins over having a parent rect, so the two flags are not set together.
  if (parentRect && !layout.driven) {
    layout.laidOut = true;
    layout.rect = *parentRect;
  }
  return layout;
}

RectTransform::ParentLayout RectTransform::FindParentLayout() const {
  const Transform* parent = transform().parent();
  const RectTransform* parentRt =
      parent ? FindUiPart<RectTransform>(parent->gameObject(), UiKind::RectTransform) : nullptr;
  if (!parentRt) return LayoutOf(nullptr);
  // Computed afresh, not read from the last layout. rect() asks its own parent in turn, so the
  // cost grows with the depth of the element.
  const Rect parentRect = parentRt->rect();
  return LayoutOf(&parentRect);
}

Rect RectTransform::RectFor(const ParentLayout& parent) const {
  if (parent.driven) {
    // Whoever asks first after a resize puts the canvas in place, so positions read right at once.
    const Canvas* canvas = OwnOverlayRoot();
    canvas->PlaceOverlayRoot();
    return canvas->rootRect();
  }
  // Without a laid-out parent the anchors have nothing to measure, and the size delta is the whole
  // size.
  const Vector2 size = parent.laidOut ? SizeIn(parent.rect, anchorMin_, anchorMax_, sizeDelta_) : sizeDelta_;
  return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::ReferenceFor(const ParentLayout& parent) const {
  return parent.laidOut ? AnchorReference(parent.rect, anchorMin_, anchorMax_, pivot_) : Vector2::zero();
}

void RectTransform::Apply(Vector2 reference) const {
  const Vector2 want = reference + anchoredPosition_;
  Transform& t = transform();
  const Vector3 local = t.localPosition();
  // Writes only on a real difference, leaving the Transform untouched when nothing moved, and
  // keeps its z.
  if (local.x != want.x || local.y != want.y) t.SetLocalPosition({want.x, want.y, local.z});
  // Recorded even when nothing was written: Sync detects outside moves by comparing the Transform
  // with this value.
  appliedLocal_ = want;
}

// Does nothing for a driven root. Otherwise it handles the first sync, a new parent, or an outside
// move followed by a changed reference, in that order.
void RectTransform::Sync(const ParentLayout& parent) const {
  if (parent.driven) return;
  const Vector2 reference = ReferenceFor(parent);
  const Vector3 local = transform().localPosition();
  const Vector2 current{local.x, local.y};
  if (!synced_) {
    synced_ = true;
    lastParent_ = parent.parent;
    lastReference_ = reference;
    // Laid out: the authored anchored position places the element. Otherwise the Transform does.
    if (parent.laidOut) {
      Apply(reference);
    } else {
      anchoredPosition_ = current;
      appliedLocal_ = current;
    }
    return;
  }
  const bool moved = current.x != appliedLocal_.x || current.y != appliedLocal_.y;
  if (parent.parent != lastParent_) {
    // Re-parented: keeping the local position keeps the anchored one; a kept world position is taken.
    lastParent_ = parent.parent;
    lastReference_ = reference;
    if (moved) {
      // The old reference belonged to the former parent, so the position is measured against the
      // new one.
      anchoredPosition_ = current - reference;
      appliedLocal_ = current;
    } else {
      Apply(reference);
    }
    return;
  }
  if (moved) {
    // The move is taken in against the old reference before the new one is applied. Say reference
    // 100 and anchored 10 put the element at 110, it was moved to 130, and the reference is now
    // 150: anchored becomes 30 and the Transform goes to 180.
    anchoredPosition_ = current - lastReference_;
    appliedLocal_ = current;
  }
  if (reference.x != lastReference_.x || reference.y != lastReference_.y) {
    lastReference_ = reference;
    Apply(reference);
  }
}

void RectTransform::OnHierarchyActivation(bool active) {
  // Only an element not yet synced needs this; later moves are picked up by the next sync.
  if (active && !synced_) SyncNow();
}

Vector2 RectTransform::anchoredPosition() const {
  SyncNow();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  const ParentLayout parent = FindParentLayout();
  // Records the current parent and reference first, so that the next sync finds the new value
  // already applied.
  Sync(parent);
  anchoredPosition_ = value;
  if (!parent.driven) Apply(ReferenceFor(parent));
}

// The first sync settles any outstanding move under the old anchors; the second sees the reference
// shift and moves the Transform, while the anchored position holds. The other anchor and the pivot
// follow the same pattern.
void RectTransform::SetAnchorMin(Vector2 value) {
  SyncNow();
  anchorMin_ = value;
  SyncNow();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  SyncNow();
  anchorMax_ = value;
  SyncNow();
}

void RectTransform::SetPivot(Vector2 value) {
  SyncNow();
  pivot_ = value;
  SyncNow();
}

// Needs no sync, as the reference does not depend on the size delta. layoutRect() keeps the old
// size until the next LayoutUnder.
void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta_ = value;
}

// In a parent 800 wide with anchors 0 and 1, asking for 300 stores a delta of -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const ParentLayout parent = FindParentLayout();
  const Vector2 anchored =
      parent.laidOut ? Vector2::Scale(anchorMax_ - anchorMin_, parent.rect.size()) : Vector2{};
  if (axis == Axis::Horizontal) {
    sizeDelta_.x = size - anchored.x;
  } else {
    sizeDelta_.y = size - anchored.y;
  }
}

Rect RectTransform::rect() const {
  return RectFor(FindParentLayout());
}

Rect RectTransform::rectInParent() const {
  // Comes first because it may change the local position added below. Rotation and scale are not
  // taken into account.
  SyncNow();
  Rect r = rect();
  const Vector3 local = transform().localPosition();
  r.x += local.x;
  r.y += local.y;
  return r;
}

std::array<Vector3, 4> RectTransform::CornersOf(const Rect& r, const Transform& t) {
  const Matrix4x4& m = t.localToWorldMatrix();
  return {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.f}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.f}),
          m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.f}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.f})};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  const ParentLayout parent = FindParentLayout();
  // Must precede reading the matrix, since it may move the Transform.
  Sync(parent);
  return CornersOf(RectFor(parent), transform());
}

std::array<Vector3, 4> RectTransform::layoutWorldCorners() const {
  return CornersOf(rect_, transform());
}

Rect RectTransform::screenRect() const {
  const Canvas* root = nullptr;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // Overwritten on the way up, so the topmost canvas decides.
    if (const Canvas* canvas = FindUiPart<Canvas>(t->gameObject(), UiKind::Canvas)) root = canvas;
  }
  if (!root) return Rect{};
  // Placed before the corners are read, because they depend on the root's Transform.
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) root->PlaceOverlayRoot();
  Rect out;
  if (!Canvas::ProjectToScreen(worldCorners(), root->renderMode, Camera::main(), out)) return Rect{};
  return out;
}

// Trusts the caller's rect instead of walking up, so the parent must have been laid out first.
void RectTransform::LayoutUnder(const Rect* parentRect) {
  const ParentLayout parent = LayoutOf(parentRect);
  rect_ = RectFor(parent);
  Sync(parent);
}

}  // namespace gw
