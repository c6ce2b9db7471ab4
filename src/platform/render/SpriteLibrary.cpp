#include "platform/render/SpriteLibrary.h"

namespace gw {

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::Set(std::string name, Bitmap bitmap) {
  Sprite& sprite = sprites_[std::move(name)];
  sprite.bitmap = std::move(bitmap);
  sprite.version = nextVersion_++;
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

void SpriteLibrary::Remove(std::string_view name) {
  sprites_.erase(std::string(name));
}

void SpriteLibrary::Clear() {
  sprites_.clear();
}

}  // namespace gw
