/*
 * Joins a button to a label for as long as the behaviour is enabled. OnEnable adds the click
 * listener with this object as its key, and OnDisable removes it by that same key.
 */
#include "main/sample/SampleLabelButton.h"

#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace gw::sample {

void SampleLabelButton::OnEnable() {
  if (Button* button = GetComponent<Button>()) {
    button->AddOnClick(this, [this] { OnClick(); });
  } else {
    Debug::LogWarning("SampleLabelButton on '" + name() + "' has no Button beside it");
  }
}

void SampleLabelButton::OnDisable() {
  if (Button* button = GetComponent<Button>()) button->RemoveOnClick(this);
}

void SampleLabelButton::OnClick() {
  ++clicks_;
  // The count and the event do not depend on a label being set.
  if (label) label->SetText(clickedText + " " + std::to_string(clicks_));
  RunEvents::Emit("sample_clicked", {{"clicks", clicks_}});
}

}  // namespace gw::sample
