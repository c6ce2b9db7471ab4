// Shared fixture of the audio tests: a fresh engine, the null device and a library of plain test clips
// whose lengths are whole numbers of 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"

namespace gw {

class AudioTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  AudioTest() {
    AudioDevice::UseNull();
    AudioClipLibrary::Instance().Clear();
    AddClip("Beep", 30);  // half a second
    AddClip("Blip", 6);   // a tenth of a second
  }
  ~AudioTest() override {
    AudioDevice::UseNull();
    AudioClipLibrary::Instance().Clear();
  }

  static void AddClip(const std::string& name, int frames) {
    const auto samples = static_cast<size_t>(frames * AudioClip::kSampleRate / 60);
    AudioClipLibrary::Instance().Add(AudioClip(name, 1, std::vector<int16_t>(samples, 1000)));
  }

  AudioSource& MakeSource(const std::string& clip, float volume = 1.f) {
    AudioSource& source = engine.world().CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    return source;
  }

  void Frames(int count) { engine.Run(count, kFrame); }
  static AudioDevice& device() { return AudioDevice::Current(); }

  Engine engine;
};

}  // namespace gw
