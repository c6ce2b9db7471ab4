// Where sounds go. The device is either the sound card (through SDL_mixer; when no real output opens,
// SDL's "dummy" driver, which plays into nothing at the real pace) or the null device used by headless
// runs and tests, which plays nothing and records every start instead. Sounds play on voices: a fixed
// set of mixer channels (kVoiceCount); when all are busy the oldest voice is taken over. On the null
// device a voice plays for its clip's length measured in engine frame time, so tests and headless runs
// see the same isPlaying answers frame for frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"

namespace gw {

// A playing sound. The handle goes stale when its voice is stopped, finishes or is taken over.
struct AudioVoice {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioVoice&) const = default;
};

// One start of a sound, as the null device records it.
struct AudioPlayRecord {
  std::string clip;
  float volume = 1.f;  // the source's volume, before the master volume
  bool loop = false;
  float time = 0.f;  // engine frame time of the start
  Vector3 position;
};

class AudioBackend;

class AudioDevice {
 public:
  static constexpr int kVoiceCount = 32;
  enum class Kind { Null, Mixer };

  // The device in use: the null device until OpenMixer succeeds.
  static AudioDevice& Current();
  // Opens the sound card (or the named SDL audio driver), or SDL's dummy driver when that fails. The
  // master volume carries over. Returns false (and keeps the null device) when nothing opens; the
  // reason goes to the log.
  static bool OpenMixer(const std::string& driver = {});
  // Back to a fresh null device with nothing recorded; closes the mixer if it was open. The app calls it
  // before SDL_Quit.
  static void UseNull();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  Kind kind() const { return kind_; }
  // "null", or the SDL audio driver ("pulseaudio", "alsa", "dummy", ...).
  const std::string& driverName() const { return driverName_; }

  // Volumes are clamped to [0, 1]; the master volume scales every voice.
  AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Vector3 position = {});
  void Stop(AudioVoice voice);
  void StopAll();
  void SetVolume(AudioVoice voice, float volume);
  bool IsPlaying(AudioVoice voice) const;
  // The volume a voice plays at now (before the master volume); 0 once it has stopped.
  float VolumeOf(AudioVoice voice) const;
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

  // Null device only: the starts so far, oldest first (empty on the mixer). Long runs keep the latest
  // kMaxRecordedPlays at most.
  static constexpr size_t kMaxRecordedPlays = 1024;
  const std::vector<AudioPlayRecord>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  // Current() and OpenMixer make devices.
  AudioDevice(Key, Kind kind, std::string driverName, std::unique_ptr<AudioBackend> backend);

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    uint32_t generation = 0;
    uint64_t startOrder = 0;
    float startTime = 0.f;
    float volume = 0.f;
    bool loop = false;
  };

  static std::unique_ptr<AudioDevice>& Slot();
  void Record(AudioPlayRecord record);
  int ChannelOf(AudioVoice voice) const;
  bool ChannelBusy(int channel) const;
  // A silent channel, else the one that started longest ago.
  int FreeChannel() const;

  Kind kind_;
  std::string driverName_;
  std::unique_ptr<AudioBackend> backend_;
  float masterVolume_ = 1.f;
  std::array<Voice, kVoiceCount> voices_{};
  uint64_t nextStartOrder_ = 1;
  std::vector<AudioPlayRecord> plays_;
};

}  // namespace gw
