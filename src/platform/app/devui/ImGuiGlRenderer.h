// Draws Dear ImGui's draw data with OpenGL 3.3 core into the current framebuffer, over whatever the
// frame already holds, and leaves the GL state it touched as it found it (the game's renderer sets up
// its own state each frame, but nothing else should be surprised either). It owns the font texture of
// the atlas it was made for. Construct and use it with a GL 3.3+ context current.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/gl/GlProgram.h"

struct ImDrawData;
struct ImFontAtlas;

namespace gw {

class ImGuiGlRenderer {
 public:
  // Uploads the atlas's pixels and sets its texture id. Throws std::runtime_error when the shaders do
  // not build.
  explicit ImGuiGlRenderer(ImFontAtlas& fonts);
  ~ImGuiGlRenderer();
  ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
  ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

  void Render(const ImDrawData& data);

 private:
  void SetUpState(const ImDrawData& data, int widthPx, int heightPx) const;
  // Grows the buffer bound to `target` to hold `bytes`; it never shrinks, so a steady menu allocates
  // nothing per frame.
  static void Reserve(GLenum target, size_t bytes, size_t& capacity);

  ImFontAtlas& fonts_;
  GlProgram program_;
  GLint projection_ = -1;
  GLint texture_ = -1;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint fontTexture_ = 0;
  size_t vertexCapacity_ = 0;
  size_t indexCapacity_ = 0;
};

}  // namespace gw
