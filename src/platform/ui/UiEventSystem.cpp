/*
 * Turns each frame's pointer samples into hit-test results, button states and clicks, and builds
 * the draw list at render time. ProcessPointers lays the canvases out, casts every sample against
 * that layout, updates the presses carried over from earlier frames and runs the click handlers at
 * the end. The results stay readable until the next call. Rendering builds the layout afresh, so
 * it includes whatever changed since input was handled.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/data/LayerNames.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawListWriter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiKind.h"

namespace gw {
namespace {

PointerPhase PhaseOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return PointerPhase::Began;
    case TouchPhase::Ended:
      return PointerPhase::Ended;
    case TouchPhase::Canceled:
      return PointerPhase::Canceled;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      break;
  }
  // Moved and stationary touches are alike here: the press only needs to know that the pointer is
  // still down.
  return PointerPhase::Held;
}

// The first enabled button on the graphic's object or above it: the one a press on the graphic goes to.
Button* ButtonFor(const Graphic& graphic) {
  for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      if (KindOf(*component) != UiKind::Button) continue;
      auto* button = static_cast<Button*>(component.get());
      // A disabled button does not end the search; one further up may still take the press.
      if (button->isActiveAndEnabled()) return button;
    }
  }
  return nullptr;
}

}  // namespace

// Event systems nest: creating a second one makes it current, and destroying it makes the first
// current again.
UiEventSystem::UiEventSystem(World& world) : previous_(current_), world_(world) {
  current_ = this;
}

UiEventSystem::~UiEventSystem() {
  if (current_ == this) current_ = previous_;
}

bool UiEventSystem::IsPointerOverUI() {
  return current_ && current_->IsOverUI(kMousePointerId);
}

bool UiEventSystem::IsPointerOverUI(int fingerId) {
  return current_ && current_->IsOverUI(fingerId);
}

void UiEventSystem::OnFrameInput() {
  samples_.clear();
  const Vector3 mouse = Input::mousePosition();
  // The mouse sample only hovers, so it gives a result but starts no press; presses come from the
  // touches.
  samples_.push_back({kMousePointerId, {mouse.x, mouse.y}, PointerPhase::Hover});
  for (const Touch& touch : Input::touches()) {
    samples_.push_back({touch.fingerId, touch.position, PhaseOf(touch.phase)});
  }
  ProcessPointers(samples_);
}

void UiEventSystem::OnRender() {
  BuildDrawList(world_, drawList_);
}

void UiEventSystem::ProcessPointers(std::span<const PointerSample> pointers) {
  layout_.Build(UiLayout::Purpose::Pointers);
  const int uiLayer = LayerNames::Find("UI").value_or(-1);
  const auto height = static_cast<float>(Screen::height());
  results_.clear();
  // HandlePress marks the presses that go on. Those released, cancelled or not reported stay
  // unmarked and are erased after the loop.
  for (Press& press : presses_) press.seen = false;
  for (const PointerSample& sample : pointers) {
    // Samples have y going up while the layout has it going down: on a screen 1080 pixels high, y
    // = 1000 becomes 80.
    const UiLayout::Hit hit = layout_.Raycast({sample.position.x, height - sample.position.y}, uiLayer);
    GameObject* target = hit.topmost ? &hit.topmost->gameObject() : nullptr;
    results_.push_back({sample.pointerId, hit.overUiLayer, Ref<GameObject>(target)});
    HandlePress(sample, hit.topmost ? ButtonFor(*hit.topmost) : nullptr);
  }
  std::erase_if(presses_, [](const Press& press) { return !press.seen; });
  // Runs after the erase, so a button just released no longer shows as pressed when its handler
  // runs.
  ShowButtonStates();
  // Handlers run last: they may change or destroy anything, this frame's layout included.
  for (const Ref<Button>& clicked : clicks_) {
    // Looked up right before the call, since an earlier handler in this loop may have destroyed
    // the button.
    if (Button* button = clicked.get()) button->Click();
  }
  clicks_.clear();
}

// A press lives from Began to Ended or Canceled; presses not marked seen are dropped afterwards.
void UiEventSystem::HandlePress(const PointerSample& sample, Button* under) {
  Press* press = FindPress(sample.pointerId);
  switch (sample.phase) {
    case PointerPhase::Began:
      if (!under) return;
      // Reusing the entry keeps at most one press per pointer id, which FindPress relies on.
      if (press) {
        *press = {sample.pointerId, Ref<Button>(under), true, true};
      } else {
        presses_.push_back({sample.pointerId, Ref<Button>(under), true, true});
      }
      return;
    case PointerPhase::Hover:
    case PointerPhase::Held:
      if (!press) return;
      press->seen = true;
      // Sliding off the button keeps the press but clears `inside`; sliding back sets it again.
      press->inside = press->button && press->button.get() == under;
      return;
    case PointerPhase::Ended:
      // Only a release over the button where the press began counts. The click is queued, not run,
      // because other samples still need the layout.
      if (press && press->button && press->button.get() == under) clicks_.push_back(press->button);
      return;
    case PointerPhase::Canceled:
      return;
  }
}

UiEventSystem::Press* UiEventSystem::FindPress(int pointerId) {
  for (Press& press : presses_) {
    if (press.pointerId == pointerId) return &press;
  }
  return nullptr;
}

// Uses the buttons collected by the latest layout build, so it has to follow one. Disabled wins
// over pressed, and any one pointer inside is enough to show a button as pressed.
void UiEventSystem::ShowButtonStates() {
  for (const UiLayout::ButtonEntry& entry : layout_.buttons()) {
    const bool pressed = std::any_of(presses_.begin(), presses_.end(), [&](const Press& press) {
      return press.inside && press.button.get() == entry.button;
    });
    const ButtonState state =
        !entry.interactable ? ButtonState::Disabled : (pressed ? ButtonState::Pressed : ButtonState::Normal);
    entry.button->ShowState(state);
  }
}

// A pointer that was not in the latest samples counts as not over the UI.
bool UiEventSystem::IsOverUI(int pointerId) const {
  for (const PointerResult& result : results_) {
    if (result.pointerId == pointerId) return result.overUi;
  }
  return false;
}

GameObject* UiEventSystem::PointerTarget(int pointerId) const {
  for (const PointerResult& result : results_) {
    if (result.pointerId == pointerId) return result.target.get();
  }
  return nullptr;
}

void UiEventSystem::BuildDrawList(World& /*world: canvases register themselves*/, DrawList2D& out) {
  layout_.Build(UiLayout::Purpose::Drawing);
  // Building the layout resets the graphics' state tints to white, so the button states must be
  // applied again before drawing.
  ShowButtonStates();
  DrawListWriter writer(out);
  layout_.Draw(writer);
}

}  // namespace gw
