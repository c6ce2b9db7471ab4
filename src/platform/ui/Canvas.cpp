/*
 * Works out a canvas's scale and rectangle, holds overlay roots to the screen, projects corners to
 * pixels and keeps the shared list of enabled canvases. Root status and root groups are cached in
 * mutable members and recomputed when a global counter differs from the stored one, so these const
 * queries do write to the object.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace gw {
namespace {

Vector2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

// The list holds plain pointers and owns nothing, so a canvas has to take itself off before it
// dies.
std::vector<Canvas*>& Canvas::Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void Canvas::OnEnable() {
  Registry().push_back(this);
}

void Canvas::OnDisable() {
  Unlist();
}

// Does nothing when the canvas is not listed, so the destructor can call it after OnDisable
// already has. Erasing in place keeps the others in the order they were enabled.
void Canvas::Unlist() {
  std::vector<Canvas*>& canvases = Registry();
  if (auto it = std::find(canvases.begin(), canvases.end(), this); it != canvases.end()) canvases.erase(it);
}

Canvas::Canvas() {
  SetKindTag(static_cast<uint8_t>(UiKind::Canvas));
  ++generation_;
}

Canvas::~Canvas() {
  ++generation_;
  Unlist();  // a canvas destroyed without being disabled first must not stay listed
}

bool Canvas::isRootCanvas() const {
  const uint64_t parents = Transform::parentChangeCount();
  if (parents == rootCheckedAtParents_ && generation_ == rootCheckedAtGeneration_) return root_;
  rootCheckedAtParents_ = parents;
  rootCheckedAtGeneration_ = generation_;
  root_ = true;
  // Starts at the parent, since a search of the canvas's own object would find the canvas itself.
  for (const Transform* t = transform().parent(); t && root_; t = t->parent()) {
    root_ = !FindUiPart<Canvas>(t->gameObject(), UiKind::Canvas);
  }
  return root_;
}

Canvas::RootGroups Canvas::rootGroups() const {
  if (groupsCheckedAtGeneration_ == CanvasGroup::generation()) return rootGroups_;
  groupsCheckedAtGeneration_ = CanvasGroup::generation();
  rootGroups_ = {};
  for (const auto& component : gameObject().components()) {
    if (KindOf(*component) != UiKind::CanvasGroup) continue;
    if (rootGroups_.first) {
      rootGroups_.more = true;
      break;
    }
    rootGroups_.first = static_cast<const CanvasGroup*>(component.get());
  }
  return rootGroups_;
}

float Canvas::ScaleForScreen(Vector2 screen, Vector2 reference, float match) {
  // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
  if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  const float t = std::clamp(match, 0.f, 1.f);
  // Blending logarithms gives a weighted geometric mean: a 2160 x 1920 screen against a 1080 x
  // 1920 reference has ratios 2 and 1, so match 0.5 yields about 1.41 rather than 1.5.
  return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::currentScaleFactor() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay && uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    return ScaleForScreen(ScreenSize(), referenceResolution, matchWidthOrHeight);
  }
  // A zero or negative scale would collapse or mirror the canvas; keep a sane minimum.
  return std::max(scaleFactor, 1e-4f);
}

Rect Canvas::rootRect() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    const Vector2 size = ScreenSize() / currentScaleFactor();
    // Centred on the origin, in line with the middle pivot that PlaceOverlayRoot sets. A 2160 x
    // 3840 screen at scale 2 gives 1080 x 1920 units starting at (-540, -960).
    return Rect(size * -0.5f, size);
  }
  const RectTransform* rt = FindUiPart<RectTransform>(gameObject(), UiKind::RectTransform);
  if (!rt) return Rect{};
  const Vector2 size = rt->sizeDelta();
  return Rect(-Vector2::Scale(rt->pivot(), size), size);
}

void Canvas::PlaceOverlayRoot() const {
  if (renderMode != RenderMode::ScreenSpaceOverlay) return;
  const float scale = currentScaleFactor();
  const Vector2 screen = ScreenSize();
  Transform& t = transform();
  const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.f};
  // Each setter is called only when its value differs, so a canvas already in place leaves its
  // Transform alone.
  if (t.position() != position) t.SetPosition(position);
  if (t.rotation() != Quaternion::identity()) t.SetRotation(Quaternion::identity());
  const Vector3 scale3{scale, scale, scale};
  if (t.localScale() != scale3) t.SetLocalScale(scale3);
  if (RectTransform* rt = FindUiPart<RectTransform>(gameObject(), UiKind::RectTransform)) {
    rt->anchorMin_ = Vector2::zero();
    rt->anchorMax_ = Vector2::zero();
    rt->pivot_ = Vector2(0.5f, 0.5f);
    rt->sizeDelta_ = screen / scale;
  }
}

bool Canvas::ProjectToScreen(const std::array<Vector3, 4>& corners, RenderMode mode, const Camera* camera,
                             Rect& out) {
  const float height = static_cast<float>(Screen::height());
  Vector2 lo{INFINITY, INFINITY};
  Vector2 hi{-INFINITY, -INFINITY};
  for (const Vector3& corner : corners) {
    Vector3 p = corner;
    if (mode == RenderMode::WorldSpace) {
      if (!camera) return false;
      p = camera->WorldToScreenPoint(corner);
      // One corner level with or behind the camera rejects the whole box, and out keeps its old
      // value.
      if (p.z <= 0.f) return false;
    }
    // Flips y from a bottom-left to a top-left origin: at height 1920, y = 1900 becomes 20.
    const Vector2 topLeft{p.x, height - p.y};
    lo = Vector2::Min(lo, topLeft);
    hi = Vector2::Max(hi, topLeft);
  }
  out = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  return true;
}

}  // namespace gw
