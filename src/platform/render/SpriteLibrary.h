// The named pictures of the run: icons registered at start-up and generated pictures such as
// rasterised text. Components refer to a sprite by name; the renderer keeps one texture per name and
// re-uploads it when the sprite's version changes. A picture can be registered as a painter that runs on
// the first lookup, so a run only paints what it shows or measures. Lives on the main thread, like the
// rest of the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Bitmap.h"

namespace gw {

struct Sprite {
  Bitmap bitmap;
  uint64_t version = 0;           // bumped on every replacement
  std::function<Bitmap()> paint;  // set until a lazily registered picture is painted into `bitmap`
};

class SpriteLibrary {
 public:
  static SpriteLibrary& Instance();

  // Adds or replaces the picture under `name`.
  void Set(std::string name, Bitmap bitmap);
  // Adds or replaces the picture under `name` with the one `paint` paints on its first lookup.
  void SetLazy(std::string name, std::function<Bitmap()> paint);
  // The sprite of that name, painted now if it was registered lazily; null when there is none.
  const Sprite* Find(std::string_view name) const;
  // Painted or not; paints nothing.
  bool Contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
  void Remove(std::string_view name);
  void Clear();
  // Lookups by string_view allocate nothing.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using Map = std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>>;
  // Every entry, lazily registered ones perhaps not painted yet: read pictures through Find.
  const Map& all() const { return sprites_; }

 private:
  // Lookups paint lazy entries, so even a const library fills its pictures in.
  mutable Map sprites_;
  uint64_t nextVersion_ = 1;
};

}  // namespace gw
