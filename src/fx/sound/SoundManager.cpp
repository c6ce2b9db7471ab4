/*
 * Joins two lookups by sound type: soundSourceList says which source plays, soundContainer which
 * clip and volume it gets. PlayAudio cannot do without the source, whereas PlayAudioAcrossLoads
 * manages with either and prefers the container.
 */
#include "fx/sound/SoundManager.h"

#include "fx/sound/FadeAudioSource.h"
#include "fx/sound/SoundContainer.h"
#include "platform/audio/AudioSource.h"

void SoundManager::PlayAudio(SoundType type, float delay) {
  gw::AudioSource* source = GetAudioSource(type);
  if (!source) return;
  // Without an authored item the source still plays, with the clip and volume it already has.
  if (const SoundItem* item = soundContainer ? soundContainer->Find(type) : nullptr) {
    source->volume = item->volume;
    source->clip = item->clip;
  }
  // The value -1 marks "no delay": 0 and 0.5 go through PlayDelayed, -1 and -2 through Play.
  if (delay > -1.f) {
    source->PlayDelayed(delay);
  } else {
    source->Play();
  }
}

void SoundManager::PlayAudioAcrossLoads(SoundType type) const {
  const SoundItem* item = soundContainer ? soundContainer->Find(type) : nullptr;
  if (item) {
    gw::AudioSource::PlayClipAcrossLoads(item->clip, item->volume);
    return;
  }
  if (const gw::AudioSource* source = GetAudioSource(type))
    gw::AudioSource::PlayClipAcrossLoads(source->clip, source->volume);
}

void SoundManager::PlayAudioWithFade(SoundType type, float duration, float targetVolume,
                                     bool /*resetVolume*/) {
  if (gw::AudioSource* source = GetAudioSource(type))
    StartCoroutine(FadeAudioSource::StartFade(source, duration, targetVolume));
  PlayAudio(type, -1.f);
}

gw::AudioSource* SoundManager::GetAudioSource(SoundType soundType) const {
  for (const SoundSource& entry : soundSourceList) {
    // The first entry of the type decides: if its source is null, a later entry of the same type
    // is not tried.
    if (entry.type == soundType) return entry.audioSource.get();
  }
  return nullptr;
}

void SoundSource::Fields(gw::FieldList<SoundSource>& f) {
  f.field("type", &SoundSource::type).field("audioSource", &SoundSource::audioSource);
}

void SoundManager::Fields(gw::FieldList<SoundManager>& f) {
  f.inject("soundContainer", &SoundManager::soundContainer);
  f.field("soundSourceList", &SoundManager::soundSourceList);
}
