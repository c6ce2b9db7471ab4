#include "platform/audio/AudioClipLibrary.h"

namespace gw {

AudioClipLibrary& AudioClipLibrary::Instance() {
  static AudioClipLibrary library;
  return library;
}

void AudioClipLibrary::Add(AudioClip clip) {
  std::string name = clip.name();
  clips_.insert_or_assign(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::names() const {
  std::vector<std::string> result;
  result.reserve(clips_.size());
  for (const auto& entry : clips_) result.push_back(entry.first);
  return result;
}

void AudioClipLibrary::Remove(std::string_view name) {
  const auto it = clips_.find(name);
  if (it != clips_.end()) clips_.erase(it);
}

}  // namespace gw
