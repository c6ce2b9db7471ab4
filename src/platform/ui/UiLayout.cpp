#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawListWriter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKind.h"

namespace gw {
namespace {

// World-space canvases first (under the overlays), then by sorting order; far world canvases first; ties
// in the order the canvases were enabled. Every key together is unique, so an unstable sort is stable.
bool DrawsBefore(const UiLayout::PassKey& a, const UiLayout::PassKey& b) {
  if (a.worldSpace != b.worldSpace) return a.worldSpace;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.enabledIndex < b.enabledIndex;
}

void Combine(const CanvasGroup& group, UiLayout::GroupState& state) {
  if (!group.enabled()) return;
  if (group.ignoreParentGroups) state = UiLayout::GroupState{};
  state.alpha *= group.alpha;
  state.interactable = state.interactable && group.interactable;
  state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
}

// Nothing under a fully transparent group that takes no taps can be seen or hit (hidden emoji bubbles
// above every car): it is skipped. Its layout is brought up to date when it shows again.
bool Hidden(const UiLayout::GroupState& state, const Canvas& canvas) {
  return state.alpha <= 0.f && !(state.blocksRaycasts && canvas.raycasterEnabled);
}

// The groups on a root canvas's own object, as the walk starts from them.
UiLayout::GroupState RootGroups(const Canvas& canvas) {
  UiLayout::GroupState state;
  const Canvas::RootGroups groups = canvas.rootGroups();
  if (!groups.more) {
    if (groups.first) Combine(*groups.first, state);
    return state;
  }
  for (const auto& component : canvas.gameObject().components()) {
    if (KindOf(*component) == UiKind::CanvasGroup)
      Combine(static_cast<const CanvasGroup&>(*component), state);
  }
  return state;
}

}  // namespace

void UiLayout::CollectPasses(Purpose purpose) {
  passes_.clear();
  camera_ = nullptr;
  bool cameraFound = false;
  const std::vector<Canvas*>& canvases = Canvas::enabledCanvases();
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* canvas = canvases[i];
    // Only the canvas's own fields and its cached root group are read for a canvas that is left out:
    // the object and its other components are further away in memory.
    if (purpose == Purpose::Pointers && !canvas->raycasterEnabled) continue;
    const bool world = canvas->renderMode == RenderMode::WorldSpace;
    if (world && Hidden(RootGroups(*canvas), *canvas)) continue;
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    if (world && !cameraFound) {
      camera_ = Camera::main();
      cameraFound = true;
    }
    if (!world) canvas->PlaceOverlayRoot();
    const float distance =
        world && camera_ ? (canvas->transform().position() - camera_->transform().position()).magnitude()
                         : 0.f;
    passes_.push_back({{world, canvas->sortingOrder, distance, i},
                       canvas,
                       canvas->currentScaleFactor(),
                       canvas->rootRect()});
  }
  std::sort(passes_.begin(), passes_.end(),
            [](const Pass& a, const Pass& b) { return DrawsBefore(a.key, b.key); });
}

void UiLayout::Build(Purpose purpose) {
  CollectPasses(purpose);
  nodes_.clear();
  buttons_.clear();
  for (size_t i = 0; i < passes_.size(); ++i) {
    Walk(passes_[i].canvas->transform(), nullptr, GroupState{}, static_cast<int>(i), true);
  }
}

void UiLayout::Walk(Transform& t, const Rect* parentRect, GroupState state, int pass, bool root) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  RectTransform* rect = nullptr;
  for (const auto& component : go.components()) {
    switch (KindOf(*component)) {
      case UiKind::RectTransform:
        rect = static_cast<RectTransform*>(component.get());
        break;
      case UiKind::CanvasGroup:
        Combine(static_cast<const CanvasGroup&>(*component), state);
        break;
      case UiKind::Canvas:
        if (!root && !static_cast<const Canvas&>(*component).enabled()) return;  // hides its elements
        break;
      default:
        break;
    }
  }
  const Pass& p = passes_[static_cast<size_t>(pass)];
  if (Hidden(state, *p.canvas)) return;
  const Rect* ownRect = root ? &p.rootRect : nullptr;
  if (rect) {
    rect->LayoutUnder(parentRect);
    ownRect = &rect->layoutRect();
  }
  AddGraphics(t, rect, state, pass);
  for (Transform* child : t.children()) Walk(*child, ownRect, state, pass, false);
}

void UiLayout::AddGraphics(Transform& t, RectTransform* rect, const GroupState& state, int pass) {
  const Pass& p = passes_[static_cast<size_t>(pass)];
  bool projected = false;
  bool onScreen = false;
  Rect screen;
  for (const auto& component : t.gameObject().components()) {
    const UiKind kind = KindOf(*component);
    if (kind == UiKind::Graphic) {
      auto* graphic = static_cast<Graphic*>(component.get());
      if (!rect || !graphic->isActiveAndEnabled()) continue;
      if (!projected) {
        projected = true;
        const RenderMode mode = p.key.worldSpace ? RenderMode::WorldSpace : RenderMode::ScreenSpaceOverlay;
        onScreen = Canvas::ProjectToScreen(rect->layoutWorldCorners(), mode, camera_, screen);
      }
      if (!onScreen) continue;
      graphic->SetStateTint(Color::white());  // the graphic's button, if any, tints it after the walk
      nodes_.push_back(
          {graphic, rect, pass, screen, state.alpha, state.blocksRaycasts && p.canvas->raycasterEnabled});
    } else if (kind == UiKind::Button) {
      auto* button = static_cast<Button*>(component.get());
      if (button->isActiveAndEnabled())
        buttons_.push_back({button, state.interactable && button->interactable});
    }
  }
}

UiLayout::Hit UiLayout::Raycast(Vector2 topLeftPixels, int uiLayer) const {
  Hit hit;
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (!it->raycast || !it->graphic->raycastTarget || !it->screen.Contains(topLeftPixels)) continue;
    if (!hit.topmost) hit.topmost = it->graphic;
    if (it->graphic->gameObject().layer() == uiLayer) {
      hit.overUiLayer = true;
      break;
    }
  }
  return hit;
}

void UiLayout::Draw(DrawListWriter& out) const {
  for (const Node& node : nodes_) {
    const GraphicDrawContext context{node.screen, node.rect->layoutRect(), node.rect->pivot(),
                                     Color(1.f, 1.f, 1.f, node.alpha),
                                     passes_[static_cast<size_t>(node.pass)].scale};
    node.graphic->Draw(context, out);
  }
}

}  // namespace gw
