/*
 * Checks the sample layout when a clip is made, so samples() can divide by the channel count.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

namespace gw {

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), data_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument("audio clip \"" + name_ + "\" must have 1 or 2 channels, not " +
                                std::to_string(channels_));
  }
  // Relies on the check above to rule out zero channels. Five samples in two channels leave one
  // over and throw.
  if (data_.size() % static_cast<size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip \"" + name_ + "\" has a partial stereo frame");
  }
}

}  // namespace gw
