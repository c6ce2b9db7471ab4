/*
 * Keeps pictures by name in one process-wide map. Set and SetLazy both overwrite an entry in place
 * and give it a new version; Find runs a pending painter before handing the sprite out.
 */
#include "platform/render/SpriteLibrary.h"

#include <utility>

namespace gw {

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

void SpriteLibrary::Set(std::string name, Bitmap bitmap) {
  Sprite& sprite = sprites_[std::move(name)];
  sprite.bitmap = std::move(bitmap);
  sprite.paint = nullptr;
  // One counter serves all names, so a name removed and added again does not get its old version
  // back.
  sprite.version = nextVersion_++;
}

void SpriteLibrary::SetLazy(std::string name, std::function<Bitmap()> paint) {
  Sprite& sprite = sprites_[std::move(name)];
  sprite.bitmap = Bitmap();
  sprite.paint = std::move(paint);
  sprite.version = nextVersion_++;
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return nullptr;
  Sprite& sprite = it->second;
  if (sprite.paint) {
    // Cleared first: a painter that throws is not run again on every lookup.
    std::function<Bitmap()> paint = std::move(sprite.paint);
    // If the painter throws, the exception reaches the caller and later lookups find an empty
    // bitmap.
    sprite.paint = nullptr;
    sprite.bitmap = paint();
  }
  return &sprite;
}

void SpriteLibrary::Remove(std::string_view name) {
  sprites_.erase(std::string(name));
}

void SpriteLibrary::Clear() {
  sprites_.clear();
}

}  // namespace gw
