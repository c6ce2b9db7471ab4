/*
 * Connects a scene object to the audio device through one voice handle. Play and due delayed
 * starts both go through StartVoice, which stops the old voice, looks the clip up by name and
 * keeps the new handle. LateUpdate fires the delayed start and passes on volume changes. The
 * static one-shot calls build a temporary object with a source on it and use the same path.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClipLibrary.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace gw {

namespace {

// Frame times are sums of float steps; a start due "now" must not slip a frame by rounding.
constexpr float kStartSlack = 1e-4f;

// `who` and `whoName` name the asker in the warning; joined only then, so playing allocates nothing.
std::shared_ptr<const AudioClip> FindClip(const std::string& name, std::string_view who,
                                          std::string_view whoName = {}) {
  std::shared_ptr<const AudioClip> found = AudioClipLibrary::Instance().Find(name);
  if (!found) {
    Debug::LogWarning("Audio clip \"" + name + "\" not found (" + std::string(who) + std::string(whoName) +
                      ")");
  }
  return found;
}

}  // namespace

void AudioSource::PlayClipAtPoint(const std::string& clip, Vector3 position, float volume) {
  PlayOneShot(clip, position, volume, false);
}

void AudioSource::PlayClipAcrossLoads(const std::string& clip, float volume) {
  PlayOneShot(clip, {}, volume, true);
}

void AudioSource::PlayOneShot(const std::string& clip, Vector3 position, float volume, bool surviveLoads) {
  const std::shared_ptr<const AudioClip> found =
      FindClip(clip, surviveLoads ? "PlayClipAcrossLoads" : "PlayClipAtPoint");
  if (!found) return;
  // With no world there is nothing to hold a source, so the sound goes straight to the device,
  // where scene loads do not matter.
  if (!World::HasCurrent()) {
    AudioDevice::Current().Play(found, volume, false, position);
    return;
  }
  GameObject& holder = World::Current().CreateObject("One shot audio");
  // Position, clip and volume must be set before Play, which reads them once at the start.
  holder.transform().SetPosition(position);
  if (surviveLoads) World::Current().DontDestroyOnLoad(holder);
  AudioSource& source = holder.AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.Play();
  // The clip found above supplies the delay, so the holder lasts as long as one pass of the sound.
  World::Current().Destroy(holder, found->length());
}

void AudioSource::Play() {
  scheduled_ = false;
  StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0.f) {
    Play();
    return;
  }
  // Must come before the schedule is set, because Stop clears it.
  Stop();
  scheduled_ = true;
  startTime_ = Time::time() + seconds;
}

// The device ignores an empty or stale handle, so repeated calls, as from OnDisable and then
// OnDestroy, do no harm.
void AudioSource::Stop() {
  scheduled_ = false;
  AudioDevice::Current().Stop(voice_);
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  return AudioDevice::Current().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  // A start due at 10.5 fires at frame time 10.49995, as the slack lifts it to 10.50005. Play
  // clears scheduled_, so it fires once.
  if (scheduled_ && Time::time() + kStartSlack >= startTime_) Play();
  // Compares with the field as last sent, not the device's clamped value, so a volume of 1.5 is
  // not sent again each frame.
  if (voice_ && volume != appliedVolume_) {
    AudioDevice::Current().SetVolume(voice_, volume);
    appliedVolume_ = volume;
  }
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

void AudioSource::StartVoice() {
  AudioDevice& device = AudioDevice::Current();
  // Stopped before the lookup, so an unknown clip name leaves the source silent instead of playing
  // its old sound on.
  device.Stop(voice_);
  voice_ = {};
  const std::shared_ptr<const AudioClip> found = FindClip(clip, "AudioSource on ", gameObject().name());
  if (!found) return;
  voice_ = device.Play(found, volume, loop, transform().position());
  appliedVolume_ = volume;
}

}  // namespace gw
