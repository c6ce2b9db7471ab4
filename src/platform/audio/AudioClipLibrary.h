// The clips of the run by name. Audio sources name their clip, so data files and code only carry names;
// the library resolves them when a source plays. Replacing a clip leaves voices already playing the old
// one untouched.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gw {

class AudioClipLibrary {
 public:
  static AudioClipLibrary& Instance();

  // Adds or replaces the clip under its name.
  void Add(AudioClip clip);
  // The clip of that name, or null.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  std::vector<std::string> names() const;
  void Remove(std::string_view name);
  void Clear() { clips_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace gw
