/*
 * Turns sprite names into GL textures on demand: a lookup uploads the bitmap when the texture is
 * new or its version differs, then hands back the id. A frame counter triggers the sweep that
 * deletes textures the library no longer backs. Uploads, sweeps and destruction need the owning GL
 * context current.
 */
#include "platform/render/gl/GlTextureCache.h"

#include "platform/log/Debug.h"
#include "platform/render/SpriteLibrary.h"

namespace gw {
namespace {

constexpr int kSweepFrames = 300;

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps and none are made here, so without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [name, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

void GlTextureCache::Upload(Entry& entry, const Sprite& sprite) {
  const Bitmap& bitmap = sprite.bitmap;
  if (entry.texture == 0) entry.texture = NewTexture();
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // An empty bitmap still gets a complete texture, a single transparent pixel, so it can be drawn
  // like the others.
  if (bitmap.empty()) {
    const uint8_t clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    entry.width = entry.height = 1;
  } else if (bitmap.width == entry.width && bitmap.height == entry.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.rgba.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    entry.width = bitmap.width;
    entry.height = bitmap.height;
  }
  entry.version = sprite.version;
}

GLuint GlTextureCache::Get(const std::string& name) {
  const Sprite* sprite = SpriteLibrary::Instance().Find(name);
  if (sprite == nullptr) {
    if (warned_.insert(name).second) Debug::LogWarning("No sprite named '" + name + "' to draw");
    return 0;
  }
  Entry& entry = entries_[name];
  // A new entry has texture 0, so it uploads even when the sprite's version is 0 as well. Only an
  // upload binds the texture, so callers cannot count on the binding.
  if (entry.texture == 0 || entry.version != sprite->version) Upload(entry, *sprite);
  return entry.texture;
}

void GlTextureCache::EndFrame() {
  if (++framesSinceSweep_ < kSweepFrames) return;
  framesSinceSweep_ = 0;
  Sweep();
}

void GlTextureCache::Sweep() {
  const auto& sprites = SpriteLibrary::Instance().all();
  std::erase_if(entries_, [&](auto& item) {
    if (sprites.contains(item.first)) return false;
    glDeleteTextures(1, &item.second.texture);
    return true;
  });
  // A name that is still missing warns again after each sweep, and the set does not grow for ever.
  warned_.clear();
}

}  // namespace gw
