/*
 * Forwards to the current device, which clamps and keeps the value; nothing is stored here.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioDevice.h"

namespace gw {

void AudioListener::SetVolume(float volume) {
  AudioDevice::Current().SetMasterVolume(volume);
}

float AudioListener::volume() {
  return AudioDevice::Current().masterVolume();
}

}  // namespace gw
