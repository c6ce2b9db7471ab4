/*
 * Plays clips through SDL_mixer, keeping for each voice the clip, a stereo copy if the clip is
 * mono, and a chunk that points into one of them. Open brings up the audio subsystem and the
 * device before a backend exists, and the destructor closes both. Because a chunk only borrows its
 * samples, a channel is halted before Release drops what it was reading.
 */
#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <utility>

#include "platform/log/Debug.h"

namespace gw {

namespace {

constexpr int kChunkFrames = 1024;

int MixerVolume(float volume) {
  // For volumes from 0 to 1 this rounds to the nearest of SDL_mixer's steps 0 to 128: 0.3 gives
  // 38.4, so 38.
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Empty: the driver SDL picks (SDL_AUDIODRIVER in the environment, else the first that works).
bool OpenOn(const std::string& driver) {
  if (driver.empty()) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("Audio: no audio driver started: ") + SDL_GetError());
    return false;
  }
  // No allowed changes: SDL converts to the card's format, so clips always match the mixer's.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
    Debug::LogWarning(std::string("Audio: no audio device opened: ") + Mix_GetError());
    // Balances the init above, so the next attempt can start a different driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(const std::string& driver, std::string& driverName) {
  if (!OpenOn(driver) && !OpenOn("dummy")) return nullptr;
  Mix_AllocateChannels(AudioDevice::kVoiceCount);
  const char* current = SDL_GetCurrentAudioDriver();
  driverName = current ? current : "unknown";
  return std::make_unique<MixerBackend>(OpenKey{});
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  for (Channel& c : channels_) Release(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::Start(int channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  Channel& c = channels_[static_cast<size_t>(channel)];
  Mix_HaltChannel(channel);
  Release(c);
  c.clip = std::move(clip);
  const int16_t* samples = c.clip->data().data();
  size_t count = c.clip->data().size();
  if (c.clip->channels() == 1) {
    c.widened.resize(count * 2);
    // Each sample goes to both left and right: {5, -3} becomes {5, 5, -3, -3}.
    for (size_t i = 0; i < count; ++i) c.widened[2 * i] = c.widened[2 * i + 1] = samples[i];
    samples = c.widened.data();
    count = c.widened.size();
  }
  // The chunk borrows the samples (QuickLoad copies nothing), which this channel keeps alive.
  c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples)),
                              static_cast<Uint32>(count * sizeof(int16_t)));
  // On failure the channel keeps the clip until the next Start or Stop, but IsPlaying reports
  // false because chunk is null.
  if (!c.chunk) {
    Debug::LogWarning(std::string("Audio: cannot play \"") + c.clip->name() + "\": " + Mix_GetError());
    return;
  }
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, c.chunk, loop ? -1 : 0);
}

void MixerBackend::Stop(int channel) {
  Mix_HaltChannel(channel);
  Release(channels_[static_cast<size_t>(channel)]);
}

void MixerBackend::SetVolume(int channel, float volume) {
  Mix_Volume(channel, MixerVolume(volume));
}

bool MixerBackend::IsPlaying(int channel) const {
  // A clip that ran to its end leaves its chunk set until the next Start or Stop, so the mixer is
  // asked as well.
  return channels_[static_cast<size_t>(channel)].chunk && Mix_Playing(channel) != 0;
}

void MixerBackend::SetMasterVolume(float volume) {
  Mix_MasterVolume(MixerVolume(volume));
}

void MixerBackend::Release(Channel& channel) {
  // Frees only the chunk's own record, since a quick-loaded chunk does not own its samples.
  if (channel.chunk) Mix_FreeChunk(channel.chunk);
  channel.chunk = nullptr;
  channel.clip.reset();
}

}  // namespace gw
