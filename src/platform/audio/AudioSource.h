// A sound player on a scene object: it plays its named clip from the clip library at its volume, once
// or looping. Playing again restarts the clip from the beginning, so one source never layers copies of
// its sound. Changes to `volume` reach a playing sound within the frame (fades tween the field). A
// delayed start is timed by the engine's frame time. Disabling or destroying the source stops it.
#pragma once

#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {

class AudioSource : public Behaviour {
 public:
  static void Fields(FieldList<AudioSource>& f) {
    f.field("clip", &AudioSource::clip);
    f.field("volume", &AudioSource::volume);
    f.field("loop", &AudioSource::loop);
    f.field("playOnAwake", &AudioSource::playOnAwake);
  }

  // Plays the clip once at the position on a temporary object that removes itself when the clip ends.
  // An unknown clip logs a warning and plays nothing.
  static void PlayClipAtPoint(const std::string& clip, Vector3 position, float volume = 1.f);
  // The same, on an object that survives scene loads: for a sound that starts a load, such as the click of
  // a button that reloads the level.
  static void PlayClipAcrossLoads(const std::string& clip, float volume = 1.f);

  // Starts the clip now (from the beginning if it was playing). An unknown clip logs a warning.
  void Play();
  // Stops what plays and starts the clip `seconds` of frame time from now; 0 or less starts at once.
  void PlayDelayed(float seconds);
  // Stops the sound and any delayed start.
  void Stop();
  // True while the clip sounds; false while a delayed start is still waiting.
  bool isPlaying() const;
  bool isScheduled() const { return scheduled_; }
  // The device voice of the current sound (stale once it ends).
  AudioVoice voice() const { return voice_; }

  std::string clip;
  float volume = 1.f;
  bool loop = false;
  bool playOnAwake = false;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void PlayOneShot(const std::string& clip, Vector3 position, float volume, bool surviveLoads);
  void StartVoice();

  AudioVoice voice_;
  float appliedVolume_ = 0.f;
  bool scheduled_ = false;
  float startTime_ = 0.f;
};

}  // namespace gw
