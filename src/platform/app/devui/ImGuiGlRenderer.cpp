/*
 * Turns ImGui's draw lists into indexed triangle draws with one shader program, one vertex array
 * and a pair of buffers that are refilled for each list. The constructor makes these objects and
 * publishes the font texture's GL name through the atlas, from where it comes back in the draw
 * commands. Render() saves the GL state, applies its own through SetUpState(), then uploads and
 * draws list by list, and the destructor of SavedState puts the old state back. The atlas is held
 * by reference and must outlive the renderer.
 */
#include "platform/app/devui/ImGuiGlRenderer.h"

#include <imgui.h>

#include <cstdint>

#include "platform/render/gl/GlBuffers.h"

namespace gw {
namespace {

// The attribute locations 0, 1 and 2 must match the glVertexAttribPointer calls in the
// constructor.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 fragUv;
out vec4 fragColor;
void main() {
  fragUv = uv;
  fragColor = color;
  gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";

// Text and plain shapes share this shader: ImGui points the uv of untextured shapes at a white
// texel of the atlas, which leaves the vertex colour as it is.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 fragUv;
in vec4 fragColor;
uniform sampler2D atlas;
out vec4 outColor;
void main() {
  outColor = fragColor * texture(atlas, fragUv);
}
)";

// The id is a GL texture name carried in a pointer-sized value, the reverse of the cast given to
// SetTexID(). It is not an address and must not be dereferenced.
GLuint TextureName(ImTextureID id) {
  return static_cast<GLuint>(reinterpret_cast<uintptr_t>(id));
}

// The GL state the menu changes, restored after drawing.
class SavedState {
 public:
  SavedState() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    // The caller's active unit is read before this switch. The texture binding read next belongs
    // to unit 0, the unit the menu draws with.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_SCISSOR_BOX, scissor_);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb_);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb_);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha_);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha_);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEquationRgb_);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEquationAlpha_);
    blend_ = glIsEnabled(GL_BLEND);
    cull_ = glIsEnabled(GL_CULL_FACE);
    depth_ = glIsEnabled(GL_DEPTH_TEST);
    stencil_ = glIsEnabled(GL_STENCIL_TEST);
    scissorTest_ = glIsEnabled(GL_SCISSOR_TEST);
  }
  ~SavedState() {
    glUseProgram(static_cast<GLuint>(program_));
    // Must happen while unit 0 is still active; after the next line the texture would be bound to
    // the caller's unit instead.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
    glActiveTexture(static_cast<GLenum>(activeTexture_));
    // The element buffer binding is part of the vertex array, so it returns with this call. The
    // GL_ARRAY_BUFFER binding is not, and needs its own restore.
    glBindVertexArray(static_cast<GLuint>(vertexArray_));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
    glBlendEquationSeparate(static_cast<GLenum>(blendEquationRgb_), static_cast<GLenum>(blendEquationAlpha_));
    glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb_), static_cast<GLenum>(blendDstRgb_),
                        static_cast<GLenum>(blendSrcAlpha_), static_cast<GLenum>(blendDstAlpha_));
    Enable(GL_BLEND, blend_);
    Enable(GL_CULL_FACE, cull_);
    Enable(GL_DEPTH_TEST, depth_);
    Enable(GL_STENCIL_TEST, stencil_);
    Enable(GL_SCISSOR_TEST, scissorTest_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  static void Enable(GLenum capability, GLboolean on) {
    if (on) {
      glEnable(capability);
    } else {
      glDisable(capability);
    }
  }

  GLint program_ = 0;
  GLint activeTexture_ = 0;
  GLint texture_ = 0;
  GLint arrayBuffer_ = 0;
  GLint vertexArray_ = 0;
  GLint viewport_[4] = {};
  GLint scissor_[4] = {};
  GLint blendSrcRgb_ = 0;
  GLint blendDstRgb_ = 0;
  GLint blendSrcAlpha_ = 0;
  GLint blendDstAlpha_ = 0;
  GLint blendEquationRgb_ = 0;
  GLint blendEquationAlpha_ = 0;
  GLboolean blend_ = GL_FALSE;
  GLboolean cull_ = GL_FALSE;
  GLboolean depth_ = GL_FALSE;
  GLboolean stencil_ = GL_FALSE;
  GLboolean scissorTest_ = GL_FALSE;
};

}  // namespace

// The program is built before any other GL object is made, so when its shaders fail and it throws,
// there are no buffers or textures left to delete.
ImGuiGlRenderer::ImGuiGlRenderer(ImFontAtlas& fonts)
    : fonts_(fonts), program_("development menu", kVertexShader, kFragmentShader) {
  projection_ = program_.Uniform("projection");
  texture_ = program_.Uniform("atlas");

  // Saves just the three bindings this constructor changes, with the texture taken from whichever
  // unit is active.
  GLint lastVertexArray = 0;
  GLint lastArrayBuffer = 0;
  GLint lastTexture = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &lastVertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &lastArrayBuffer);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Recorded in the bound vertex array, so binding vertexArray_ later also brings back
  // indexBuffer_.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  // Each pointer call captures the buffer now bound to GL_ARRAY_BUFFER, so vertexBuffer_ must be
  // bound before these lines.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, GlByteOffset(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, GlByteOffset(offsetof(ImDrawVert, uv)));
  // The colour is four bytes; GL_TRUE scales them to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, GlByteOffset(offsetof(ImDrawVert, col)));

  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  fonts_.GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);  // SDL may leave another row length set
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  fonts_.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(fontTexture_)));

  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
  // Rebinding the old vertex array also keeps later element buffer bindings from landing in the
  // menu's own.
  glBindVertexArray(static_cast<GLuint>(lastVertexArray));
  glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(lastArrayBuffer));
}

ImGuiGlRenderer::~ImGuiGlRenderer() {
  // Writes to the atlas, so the renderer has to go before the ImGui context that owns it, as
  // DevMenu's destructor arranges.
  fonts_.SetTexID(nullptr);
  glDeleteTextures(1, &fontTexture_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

// The buffer that `capacity` describes must be the one bound to `target`. Half as much again is
// allocated: a need of 1000 bytes reserves 1500, so 1400 later costs nothing and 1600 grows it to
// 2400. Growing drops the old contents, which is fine because Render() uploads the list right
// afterwards.
void ImGuiGlRenderer::Reserve(GLenum target, size_t bytes, size_t& capacity) {
  if (bytes <= capacity) return;
  capacity = bytes + bytes / 2;
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}

// Called at the start of Render() and again whenever a draw list asks for a reset, so it sets
// everything the draws rely on except the scissor box and the texture, which are set per command.
void ImGuiGlRenderer::SetUpState(const ImDrawData& data, int widthPx, int heightPx) const {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that an opaque framebuffer stays opaque: a source alpha of 0.5
  // over 1 gives 0.5 + 1 * 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, widthPx, heightPx);

  // Display units to clip space, y down.
  const float left = data.DisplayPos.x;
  const float right = data.DisplayPos.x + data.DisplaySize.x;
  const float top = data.DisplayPos.y;
  const float bottom = data.DisplayPos.y + data.DisplaySize.y;
  // Stored by columns, as GL expects without transposing. For a 540x960 display at origin 0, x
  // runs from 0 * 2/540 - 1 = -1 to 1, and y from 0 * -2/960 + 1 = 1 at the top to -1 at the
  // bottom.
  const float projection[16] = {2.f / (right - left),
                                0.f,
                                0.f,
                                0.f,
                                0.f,
                                2.f / (top - bottom),
                                0.f,
                                0.f,
                                0.f,
                                0.f,
                                -1.f,
                                0.f,
                                (right + left) / (left - right),
                                (top + bottom) / (bottom - top),
                                0.f,
                                1.f};
  program_.Use();
  glUniform1i(texture_, 0);
  glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

void ImGuiGlRenderer::Render(const ImDrawData& data) {
  const int widthPx = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int heightPx = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  // Covers a display without area, such as a minimised window, and a frame with no lists; no GL
  // state has been touched yet.
  if (widthPx <= 0 || heightPx <= 0 || data.CmdListsCount == 0) return;

  // Must be made before SetUpState() changes anything. Its destructor restores the state however
  // the function is left, even when a callback throws.
  const SavedState saved;
  SetUpState(data, widthPx, heightPx);
  const ImVec2 origin = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  // ImDrawIdx is chosen when ImGui is built, so the GL type follows its size.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    const size_t vertexBytes = static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert);
    const size_t indexBytes = static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx);
    Reserve(GL_ARRAY_BUFFER, vertexBytes, vertexCapacity_);
    Reserve(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indexCapacity_);
    // Each list overwrites the buffers from the start. GL acts as if commands ran in order, so
    // draws already issued for the previous list still use their own data.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), list.VtxBuffer.Data);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list.IdxBuffer.Data);

    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) {
        // This value is a marker and not a real function, so it must be compared and not called.
        if (command.UserCallback == ImDrawCallback_ResetRenderState) {
          SetUpState(data, widthPx, heightPx);
        } else {
          command.UserCallback(&list, &command);
        }
        continue;
      }
      // The clip rectangle in framebuffer pixels, whose y axis points up.
      const float minX = (command.ClipRect.x - origin.x) * scale.x;
      const float minY = (command.ClipRect.y - origin.y) * scale.y;
      const float maxX = (command.ClipRect.z - origin.x) * scale.x;
      const float maxY = (command.ClipRect.w - origin.y) * scale.y;
      // An empty clip rectangle shows nothing, and a negative width or height would be a GL error
      // in glScissor.
      if (maxX <= minX || maxY <= minY) continue;
      // GL measures the box from the bottom. In a framebuffer 1920 high at scale 2, a clip from y
      // 100 to 200 covers pixels 200 to 400 from the top, so the box starts at 1920 - 400 = 1520
      // and is 200 high.
      glScissor(static_cast<GLint>(minX), static_cast<GLint>(static_cast<float>(heightPx) - maxY),
                static_cast<GLsizei>(maxX - minX), static_cast<GLsizei>(maxY - minY));
      glBindTexture(GL_TEXTURE_2D, TextureName(command.GetTexID()));
      // The index offset counts indices while GL wants bytes: offset 300 with 2-byte indices is
      // byte 600. GL adds the vertex offset to each index it reads.
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), indexType,
                               GlByteOffset(command.IdxOffset * sizeof(ImDrawIdx)),
                               static_cast<GLint>(command.VtxOffset));
    }
  }
}

}  // namespace gw
