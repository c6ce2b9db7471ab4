// SDL_mixer output: 44.1 kHz 16-bit stereo, one mixer channel per voice. Mono clips are widened to
// stereo when they start; stereo clips play straight from the clip's samples.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace gw {

class MixerBackend : public AudioBackend {
 public:
  // Opens the audio device on `driver` (SDL's choice when empty), then on "dummy"; null when neither
  // opens. `driverName` receives the driver that opened.
  static std::unique_ptr<MixerBackend> Open(const std::string& driver, std::string& driverName);

 private:
  struct OpenKey {
    explicit OpenKey() = default;
  };

 public:
  // Only Open makes one: the backend owns the opened device and closes it when destroyed.
  explicit MixerBackend(OpenKey) {}

  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  void Start(int channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void SetMasterVolume(float volume) override;

 private:
  struct Channel {
    std::shared_ptr<const AudioClip> clip;
    std::vector<int16_t> widened;  // stereo copy of a mono clip
    Mix_Chunk* chunk = nullptr;
  };

  void Release(Channel& channel);

  std::array<Channel, AudioDevice::kVoiceCount> channels_{};
};

}  // namespace gw
