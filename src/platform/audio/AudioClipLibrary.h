// The clips of the run by name. Audio sources name their clip, so data files and code only carry names;
// the library resolves them when a source plays. A clip can be added ready made or as a recipe that makes
// it on first lookup, so a run only synthesises the sounds it plays. Replacing a clip leaves voices already
// playing the old one untouched. Lives on the main thread, like the rest of the engine.
#pragma once

#include <functional>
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
  // Adds or replaces the clip under `name` with one that `make` makes on the first lookup. A clip `make`
  // names differently is stored under `name` all the same.
  void AddLazy(std::string name, std::function<AudioClip()> make);
  // The clip of that name (made now if it was added lazily), or null.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // Made or not.
  bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  bool IsMade(std::string_view name) const;
  std::vector<std::string> names() const;
  void Remove(std::string_view name);
  void Clear() { clips_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<const AudioClip> clip;
    std::function<AudioClip()> make;  // set until the clip is made
  };

  // Lookups make lazy clips, so even a const library fills its entries in.
  mutable std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace gw
