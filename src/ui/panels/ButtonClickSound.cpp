#include "ui/panels/ButtonClickSound.h"

#include "fx/sound/SoundContainer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/panels/GeneralButtonController.h"

void ButtonClickSound::Fields(gw::FieldList<ButtonClickSound>& f) {
  f.field("soundContainer", &ButtonClickSound::soundContainer);
}

namespace {
// The one that plays: a second copy (the boot scene loaded again) neither doubles the click nor, when it
// goes, silences the first.
gw::Ref<ButtonClickSound>& Playing() {
  static gw::Ref<ButtonClickSound> playing;
  return playing;
}
}  // namespace

void ButtonClickSound::Awake() {
  if (Playing()) return;
  Playing() = this;
  gw::Button::SetClickHook([](const gw::Button& button) {
    if (const ButtonClickSound* sound = Playing().get()) sound->PlayFor(button);
  });
}

void ButtonClickSound::OnDestroy() {
  if (Playing().get() != this) return;
  Playing() = nullptr;
  gw::Button::SetClickHook({});
}

void ButtonClickSound::PlayFor(const gw::Button& button) const {
  if (button.GetComponent<GeneralButtonController>()) return;
  const SoundItem* item = soundContainer ? soundContainer->Find(SoundType::ButtonClick) : nullptr;
  if (item) gw::AudioSource::PlayClipAcrossLoads(item->clip, item->volume);
}
