// Draws a World with OpenGL 3.3 core: every camera's view of the lit meshes (one directional light,
// ambient and emission), world-space sprites and particles, then the 2D overlay of the UI canvas in
// pixels. Construct it with a GL 3.3+ context current on this thread and use it only while that
// context lives. Opaque meshes are instanced per primitive; transparent ones are drawn after them,
// back to front. Textures follow SpriteLibrary by name and re-upload when a sprite's version changes.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList2D.h"

namespace gw {

class World;

// What the last frame drew, for benches and the development overlay.
struct RenderStats {
  int drawCalls = 0;
  int meshes = 0;
  int sprites = 0;
  int particles = 0;
  int overlayQuads = 0;
};

class GlRenderer {
 public:
  // Throws std::runtime_error when the context is older than 3.3 or a shader does not build.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into the current framebuffer, `widthPx` x `heightPx` pixels from the viewport's left edge.
  void RenderFrame(World& world, int widthPx, int heightPx, const DrawList2D& overlay);
  // The viewport's pixels, top row first (for a window, call it before swapping buffers).
  Bitmap ReadPixels(int widthPx, int heightPx) const;
  // Where the picture starts in the framebuffer, in pixels from its left edge (0 unless the window
  // pillar-boxes the game); whatever lies outside is cleared to the first camera's background.
  void SetViewportLeft(int leftPx) { viewportLeft_ = leftPx; }
  // GL_RENDERER, for example "llvmpipe (LLVM 15.0.6, 256 bits)".
  std::string RendererName() const;
  const RenderStats& stats() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
  int viewportLeft_ = 0;
};

}  // namespace gw
