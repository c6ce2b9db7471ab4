/*
 * Plays listed clips by key or by index, both ways ending in PlayEntry. Update matches the keys
 * that went down against the list, while PlayClipAtPointWithIndex first checks the range, the
 * saved sound flag and the clip name. PlayEntry needs audioListenerTr, which Awake fills from the
 * tagged camera unless it is already set.
 */
#include "fx/sound/SFXManager.h"

#include <stdexcept>

#include "core/keys/Keys.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "services/save/SaveManager.h"

void SFXManager::Awake() {
  if (audioListenerTr) return;
  if (gw::GameObject* camera = gw::GameObject::FindWithTag(Keys::TAG_MAIN_CAMERA)) {
    audioListenerTr = &camera->transform();
    return;
  }
  gw::Debug::LogWarning(
      "There is no camera with tag 'MainCamera'. Please assign a AudioListener transform to audioListenerTr");
}

void SFXManager::Update() {
  if (!audioClipSO) return;
  for (const gw::KeyCode key : gw::Input::keysDown()) {
    // The scan does not stop at a match: two entries bound to the same key both play, in list
    // order.
    for (const AudioClipInfo& entry : audioClipSO->allSounds) {
      if (entry.keyCode == key) PlayEntry(entry);
    }
  }
}

void SFXManager::PlayClipAtPointWithIndex(int clipIndex) {
  // A missing list counts as 0 clips, so even index 0 throws and the dereference below never meets
  // a null audioClipSO.
  const size_t count = audioClipSO ? audioClipSO->allSounds.size() : 0;
  if (clipIndex < 0 || static_cast<size_t>(clipIndex) >= count) {
    throw std::out_of_range("clipIndex " + std::to_string(clipIndex) + " is outside the tester's list of " +
                            std::to_string(count) + " clips");
  }
  const AudioClipInfo& entry = audioClipSO->allSounds[static_cast<size_t>(clipIndex)];
  const bool soundsEnabled = Tessaly::SaveManager::SaveManager::LoadValue<bool>(Keys::SOUNDS_ENABLED, true);
  if (soundsEnabled && !entry.audioClip.empty()) PlayEntry(entry);
}

void SFXManager::PlayEntry(const AudioClipInfo& entry) {
  // Awake leaves the reference null when it finds no camera, so each play checks it.
  if (!audioListenerTr) {
    gw::Debug::LogWarning("Please assign a AudioListener transform !");
    return;
  }
  gw::AudioSource::PlayClipAtPoint(entry.audioClip, audioListenerTr->position(), entry.volume);
}

void AudioClipInfo::Fields(gw::FieldList<AudioClipInfo>& f) {
  f.field("soundName", &AudioClipInfo::soundName);
  f.field("volume", &AudioClipInfo::volume);
  f.field("keyCode", &AudioClipInfo::keyCode);
  f.field("audioClip", &AudioClipInfo::audioClip);
}

void SFXManager::Fields(gw::FieldList<SFXManager>& f) {
  f.field("audioListenerTr", &SFXManager::audioListenerTr);
  f.field("audioClipSO", &SFXManager::audioClipSO);
}

void AudioClipList::Fields(gw::FieldList<AudioClipList>& f) {
  f.field("allSounds", &AudioClipList::allSounds);
}
