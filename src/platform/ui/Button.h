// A clickable element. A press and a release of the same pointer on the button click it (see
// UiEventSystem); a click runs `onClick`: the calls authored in data files, then the listeners code added.
// The button tints its target graphic by state: normal, pressed (while the pressing pointer is still on
// it) and disabled (not interactable, here or through a canvas group above). One hook, set by the game,
// runs on every click of every button before `onClick` (the game's click sound lives there).
#pragma once

#include <functional>
#include <span>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SceneEvent.h"
#include "platform/ui/UiKind.h"

namespace gw {

enum class ButtonTransition { None = 0, ColorTint = 1 };
enum class ButtonState { Normal, Pressed, Disabled };

template <>
struct EnumNames<ButtonTransition> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "None"}, {1, "ColorTint"}};
    return kNames;
  }
};

class Button : public Behaviour {
 public:
  Button() { SetKindTag(static_cast<uint8_t>(UiKind::Button)); }
  static void Fields(FieldList<Button>& f) {
    f.field("interactable", &Button::interactable);
    f.field("transition", &Button::transition);
    f.field("targetGraphic", &Button::targetGraphic);
    f.field("normalColor", &Button::normalColor);
    f.field("pressedColor", &Button::pressedColor);
    f.field("disabledColor", &Button::disabledColor);
    f.field("onClick", &Button::onClick);
  }

  bool interactable = true;
  ButtonTransition transition = ButtonTransition::ColorTint;
  Ref<Graphic> targetGraphic;  // empty: the first graphic on the button's own object
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  SceneEvent onClick;

  // A click handler that RemoveOnClick(owner) takes back (owner: an object or a pointer to one).
  template <typename Owner>
  void AddOnClick(const Owner& owner, std::function<void()> handler) {
    onClick.AddListener(owner, std::move(handler));
  }
  template <typename Owner>
  void RemoveOnClick(const Owner& owner) {
    onClick.RemoveListeners(owner);
  }

  // Interactable, active and enabled, and no enabled canvas group above forbids it.
  bool IsInteractable() const;
  // What a completed press does: runs the click hook, then onClick, when the button is interactable.
  void Click();
  // The hook every click runs first; an empty function removes it.
  static void SetClickHook(std::function<void(const Button&)> hook);

  // The graphic the state tint goes to, or null.
  Graphic* graphic() const;
  // Applies the tint of `state` to the target graphic.
  void ShowState(ButtonState state);
};

}  // namespace gw
