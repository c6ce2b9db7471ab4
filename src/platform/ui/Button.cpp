/*
 * Decides whether a button can be clicked, runs the click and picks the state tint.
 * Interactability is worked out afresh on each call by walking up the transforms, so a changed
 * group counts from the next call.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace gw {
namespace {
std::function<void(const Button&)>& ClickHook() {
  static std::function<void(const Button&)> hook;
  return hook;
}
}  // namespace

void Button::SetClickHook(std::function<void(const Button&)> hook) {
  ClickHook() = std::move(hook);
}

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the button's own object, so a group sitting beside the button counts too.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      if (KindOf(*component) != UiKind::CanvasGroup) continue;
      const auto* group = static_cast<const CanvasGroup*>(component.get());
      if (!group->enabled()) continue;
      if (!group->interactable) return false;
      // Ends the whole walk: groups further up are not consulted, while this group's own flag has
      // already been tested.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

void Button::Click() {
  if (!IsInteractable()) return;
  if (ClickHook()) ClickHook()(*this);
  onClick.Invoke();
}

Graphic* Button::graphic() const {
  if (Graphic* target = targetGraphic.get()) return target;
  return FindUiPart<Graphic>(gameObject(), UiKind::Graphic);
}

void Button::ShowState(ButtonState state) {
  Graphic* target = graphic();
  if (!target) return;
  if (transition == ButtonTransition::None) {
    // White is written rather than skipping the call, so it replaces a tint set earlier under
    // ColorTint.
    target->SetStateTint(Color::white());
    return;
  }
  switch (state) {
    case ButtonState::Normal:
      target->SetStateTint(normalColor);
      break;
    case ButtonState::Pressed:
      target->SetStateTint(pressedColor);
      break;
    case ButtonState::Disabled:
      target->SetStateTint(disabledColor);
      break;
  }
}

}  // namespace gw
