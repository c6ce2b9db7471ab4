// The output behind an AudioDevice: one voice per channel, started, stopped and turned up or down by
// channel number. The null device has no backend; the mixer backend drives SDL_mixer.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace gw {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Replaces whatever plays on the channel. The clip stays alive while the channel uses it.
  virtual void Start(int channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace gw
