/*
 * Moves an audio source's volume from its present value towards a target, one step per frame, as a
 * coroutine.
 */
#include "fx/sound/FadeAudioSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

gw::Routine FadeAudioSource::StartFade(gw::Ref<gw::AudioSource> audioSource, float duration,
                                       float targetVolume) {
  if (!audioSource) co_return;
  float elapsed = 0.f;
  const float start = audioSource->volume;
  while (elapsed < duration) {
    elapsed += gw::Time::deltaTime();
    // The source can disappear while the routine waits for the next frame, so it is checked again
    // before each write.
    if (!audioSource) co_return;
    audioSource->volume = gw::Mathf::Clamp01(gw::Mathf::Lerp(start, targetVolume, elapsed / duration));
    co_await gw::NextFrame{};
  }
}
