// A sound ready to play: 16-bit PCM at 44.1 kHz, mono or stereo (interleaved left, right), with a name
// the game refers to it by. Clips are immutable once made and shared by the clip library and the
// voices playing them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // One or two channels and whole frames only; anything else is a std::invalid_argument.
  AudioClip(std::string name, int channels, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return kSampleRate; }
  // Sample frames (one sample per channel each).
  int samples() const { return static_cast<int>(data_.size()) / channels_; }
  // Seconds.
  float length() const { return static_cast<float>(samples()) / static_cast<float>(kSampleRate); }
  const std::vector<int16_t>& data() const { return data_; }

 private:
  std::string name_;
  int channels_;
  std::vector<int16_t> data_;
};

}  // namespace gw
