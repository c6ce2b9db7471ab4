/*
 * Maps sounds to a fixed set of channels and hands out handles that carry a channel and a
 * generation. Play picks a channel, fills its voice and then either starts the backend or records
 * the start. Later calls resolve the handle through ChannelOf, which rejects one whose voice was
 * stopped or taken over. One device lives in Slot at a time, and Current creates a null device
 * whenever the slot is empty.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixerBackend.h"
#include "platform/time/Time.h"

namespace gw {

namespace {

constexpr int kChannelBits = 8;
constexpr uint64_t kChannelMask = (uint64_t{1} << kChannelBits) - 1;

// Shared by every device, so a handle from a closed device never matches a voice of the next one.
uint64_t nextGeneration = 1;

float Clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}

}  // namespace

std::unique_ptr<AudioDevice>& AudioDevice::Slot() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}

AudioDevice& AudioDevice::Current() {
  std::unique_ptr<AudioDevice>& device = Slot();
  if (!device) device = std::make_unique<AudioDevice>(Key{}, Kind::Null, "null", nullptr);
  return *device;
}

bool AudioDevice::OpenMixer(const std::string& driver) {
  // Read before the reset, which destroys the device holding the value.
  const float master = Current().masterVolume();
  Slot().reset();  // one SDL audio device at a time
  std::string driverName;
  std::unique_ptr<AudioBackend> backend = MixerBackend::Open(driver, driverName);
  if (!backend) {
    Current().SetMasterVolume(master);
    return false;
  }
  Slot() = std::make_unique<AudioDevice>(Key{}, Kind::Mixer, std::move(driverName), std::move(backend));
  Current().SetMasterVolume(master);
  return true;
}

void AudioDevice::UseNull() {
  Slot().reset();
  // Creates the replacement at once; its master volume is the default 1, not the closed device's.
  Current();
}

AudioDevice::AudioDevice(Key, Kind kind, std::string driverName, std::unique_ptr<AudioBackend> backend)
    : kind_(kind), driverName_(std::move(driverName)), backend_(std::move(backend)) {
  plays_.reserve(kMaxRecordedPlays);
}

// Defined here because destroying backend_ needs the complete AudioBackend type, which the header
// only declares.
AudioDevice::~AudioDevice() = default;

AudioVoice AudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                             Vector3 position) {
  if (!clip) return {};
  const int channel = FreeChannel();
  Voice& v = voices_[static_cast<size_t>(channel)];
  // A new generation makes the handle of any sound taken over on this channel stale. Counting
  // starts at 1, which keeps the first handles apart from the empty id 0.
  v.generation = nextGeneration++;
  v.startOrder = nextStartOrder_++;
  v.startTime = Time::time();
  v.volume = Clamp01(volume);
  v.loop = loop;
  v.clip = clip;
  if (backend_) {
    backend_->Start(channel, std::move(clip), v.volume, loop);
  } else {
    Record({v.clip->name(), v.volume, loop, v.startTime, position});
  }
  // The low eight bits hold the channel and the rest the generation: generation 5 on channel 3
  // gives 5 * 256 + 3 = 1283.
  return AudioVoice{(v.generation << kChannelBits) | static_cast<uint64_t>(channel)};
}

void AudioDevice::Stop(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  voices_[static_cast<size_t>(channel)].clip.reset();
  if (backend_) backend_->Stop(channel);
}

void AudioDevice::StopAll() {
  for (int channel = 0; channel < kVoiceCount; ++channel) {
    voices_[static_cast<size_t>(channel)].clip.reset();
    if (backend_) backend_->Stop(channel);
  }
}

void AudioDevice::SetVolume(AudioVoice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Voice& v = voices_[static_cast<size_t>(channel)];
  v.volume = Clamp01(volume);
  if (backend_) backend_->SetVolume(channel, v.volume);
}

float AudioDevice::VolumeOf(AudioVoice voice) const {
  return IsPlaying(voice) ? voices_[static_cast<size_t>(ChannelOf(voice))].volume : 0.f;
}

// A voice that ran to its end keeps its clip and generation, so the handle still resolves;
// ChannelBusy is what tells that the sound is over.
bool AudioDevice::IsPlaying(AudioVoice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && ChannelBusy(channel);
}

void AudioDevice::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  if (backend_) backend_->SetMasterVolume(masterVolume_);
}

void AudioDevice::Record(AudioPlayRecord record) {
  // Dropping half at once avoids shifting the whole list on every start: at 1024 records the
  // oldest 512 go, and the new one makes 513.
  if (plays_.size() >= kMaxRecordedPlays) {
    plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(kMaxRecordedPlays / 2));
  }
  plays_.push_back(std::move(record));
}

// Undoes the packing in Play: 1283 gives channel 3 and generation 5, which must match the voice.
// Returns -1 for an empty handle, a channel out of range, a stopped voice or another generation.
int AudioDevice::ChannelOf(AudioVoice voice) const {
  const auto channel = static_cast<size_t>(voice.id & kChannelMask);
  if (!voice || channel >= voices_.size()) return -1;
  const Voice& v = voices_[channel];
  return v.clip && v.generation == voice.id >> kChannelBits ? static_cast<int>(channel) : -1;
}

bool AudioDevice::ChannelBusy(int channel) const {
  const Voice& v = voices_[static_cast<size_t>(channel)];
  if (!v.clip) return false;
  if (backend_) return backend_->IsPlaying(channel);
  // Without a backend the end is computed: a 2 second clip started at 10 is busy until frame time
  // reaches 12, and a loop until it is stopped.
  return v.loop || Time::time() < v.startTime + v.clip->length();
}

// Compares start order rather than start time, since several sounds can start in the same frame.
// The voice it returns may still be playing, and Play overwrites it.
int AudioDevice::FreeChannel() const {
  int oldest = 0;
  for (int channel = 0; channel < kVoiceCount; ++channel) {
    if (!ChannelBusy(channel)) return channel;
    if (voices_[static_cast<size_t>(channel)].startOrder < voices_[static_cast<size_t>(oldest)].startOrder) {
      oldest = channel;
    }
  }
  return oldest;
}

}  // namespace gw
