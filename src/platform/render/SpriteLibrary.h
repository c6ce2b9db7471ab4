// The named pictures of the run: icons registered at start-up and generated pictures such as
// rasterised text. Components refer to a sprite by name; the renderer keeps one texture per name and
// re-uploads it when the sprite's version changes. Lives on the main thread, like the rest of the engine.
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
  uint64_t version = 0;  // bumped on every replacement
};

class SpriteLibrary {
 public:
  static SpriteLibrary& Instance();

  // Adds or replaces the picture under `name`.
  void Set(std::string name, Bitmap bitmap);
  const Sprite* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  void Remove(std::string_view name);
  void Clear();
  // Lookups by string_view allocate nothing.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using Map = std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>>;
  const Map& all() const { return sprites_; }

 private:
  Map sprites_;
  uint64_t nextVersion_ = 1;
};

}  // namespace gw
