// A volume fade as a resumable routine: moves a source's volume linearly to a target over a duration of
// frame time, one step per frame, starting from the volume it had when the routine began.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace gw {
class AudioSource;
}  // namespace gw

class FadeAudioSource {
 public:
  FadeAudioSource() = delete;

  // A duration of 0 or less changes nothing; a source destroyed meanwhile ends the fade.
  static gw::Routine StartFade(gw::Ref<gw::AudioSource> audioSource, float duration, float targetVolume);
};
