/*
 * Keeps clips in a map sorted by name, each entry starting as a finished clip or as a recipe for
 * one. Find turns a recipe into a clip and hands out shared ownership, so replacing or removing an
 * entry does not free a clip that a caller still holds.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <utility>

namespace gw {

AudioClipLibrary& AudioClipLibrary::Instance() {
  static AudioClipLibrary library;
  return library;
}

void AudioClipLibrary::Add(AudioClip clip) {
  // Copied out first, because the next statement moves from the clip.
  std::string name = clip.name();
  clips_.insert_or_assign(std::move(name), Entry{std::make_shared<const AudioClip>(std::move(clip)), {}});
}

void AudioClipLibrary::AddLazy(std::string name, std::function<AudioClip()> make) {
  clips_.insert_or_assign(std::move(name), Entry{nullptr, std::move(make)});
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  if (it == clips_.end()) return nullptr;
  Entry& entry = it->second;
  if (entry.make) {
    // Cleared before the clip is stored: a recipe that throws is not retried on every lookup.
    std::function<AudioClip()> make = std::move(entry.make);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; if
    // make() throws, later lookups return null.
    entry.make = nullptr;
    entry.clip = std::make_shared<const AudioClip>(make());
  }
  return entry.clip;
}

bool AudioClipLibrary::IsMade(std::string_view name) const {
  const auto it = clips_.find(name);
  // False for a recipe still waiting and for one that threw.
  return it != clips_.end() && it->second.clip != nullptr;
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
