#include "platform/ui/UiLayout.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawListWriter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gw {
namespace {

// World-space canvases first (under the overlays), then by sorting order; far world canvases first.
bool DrawsBefore(bool worldA, int orderA, float distanceA, bool worldB, int orderB, float distanceB) {
  if (worldA != worldB) return worldA;
  if (orderA != orderB) return orderA < orderB;
  return distanceA > distanceB;
}

}  // namespace

void UiLayout::CollectPasses() {
  passes_.clear();
  camera_ = nullptr;
  bool cameraFound = false;
  for (const Ref<Canvas>& ref : Canvas::enabledCanvases()) {
    Canvas* canvas = ref.get();
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    const bool world = canvas->renderMode == RenderMode::WorldSpace;
    if (world && !cameraFound) {
      camera_ = Camera::main();
      cameraFound = true;
    }
    if (!world) canvas->PlaceOverlayRoot();
    const float distance =
        world && camera_ ? (canvas->transform().position() - camera_->transform().position()).magnitude()
                         : 0.f;
    passes_.push_back({canvas, world, canvas->currentScaleFactor(), distance, canvas->rootRect()});
  }
  // Insertion sort: a handful of canvases, stable, and no scratch memory.
  for (size_t i = 1; i < passes_.size(); ++i) {
    const Pass moving = passes_[i];
    size_t j = i;
    for (; j > 0; --j) {
      const Pass& before = passes_[j - 1];
      if (!DrawsBefore(moving.worldSpace, moving.canvas->sortingOrder, moving.distance, before.worldSpace,
                       before.canvas->sortingOrder, before.distance)) {
        break;
      }
      passes_[j] = before;
    }
    passes_[j] = moving;
  }
}

void UiLayout::Build() {
  CollectPasses();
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
    if (auto* r = dynamic_cast<RectTransform*>(component.get())) {
      rect = r;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
      if (!group->enabled()) continue;
      if (group->ignoreParentGroups) state = GroupState{};
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && !root && !canvas->enabled()) {
      return;  // a disabled inner canvas hides its elements
    }
  }
  const Pass& p = passes_[static_cast<size_t>(pass)];
  // Nothing under a fully transparent group that takes no taps can be seen or hit (hidden emoji
  // bubbles above every car): skip it. Its layout is brought up to date when it shows again.
  if (state.alpha <= 0.f && !(state.blocksRaycasts && p.canvas->raycasterEnabled)) return;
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
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (!rect || !graphic->isActiveAndEnabled()) continue;
      if (!projected) {
        projected = true;
        const RenderMode mode = p.worldSpace ? RenderMode::WorldSpace : RenderMode::ScreenSpaceOverlay;
        onScreen = Canvas::ProjectToScreen(rect->layoutWorldCorners(), mode, camera_, screen);
      }
      if (!onScreen) continue;
      graphic->SetStateTint(Color::white());  // the graphic's button, if any, tints it after the walk
      nodes_.push_back(
          {graphic, rect, pass, screen, state.alpha, state.blocksRaycasts && p.canvas->raycasterEnabled});
    } else if (auto* button = dynamic_cast<Button*>(component.get())) {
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
