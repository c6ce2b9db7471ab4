// One GL texture per SpriteLibrary name, uploaded on first use and again whenever the sprite's version
// changes; textures of sprites that left the library are released by a periodic sweep. A name the
// library does not know gives no texture and one warning.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace gw {

struct Sprite;

class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The texture for `name`; 0 for a name the library does not know.
  GLuint Get(const std::string& name);
  // Called once a frame; every few seconds drops textures whose sprite is gone.
  void EndFrame();

 private:
  struct Entry {
    GLuint texture = 0;
    uint64_t version = 0;
    int width = 0;
    int height = 0;
  };

  static void Upload(Entry& entry, const Sprite& sprite);
  void Sweep();

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_set<std::string> warned_;
  int framesSinceSweep_ = 0;
};

}  // namespace gw
