/*
 * Collects quads as four vertices each in a CPU array and draws them through one fixed index
 * buffer. Add and AddPlain both end in Push; Flush streams the vertices into a ring buffer and
 * issues one draw with the ring position as base vertex. Since drawing is delayed, the caller must
 * flush before changing the program, matrix, blend or scissor state.
 */
#include "platform/render/gl/GlQuadBatch.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/math/Mathf.h"
#include "platform/render/gl/GlBuffers.h"
#include "platform/render/gl/GlShaderSources.h"

namespace gw {
namespace {

uint8_t ToByte(float channel) {
  // Clamped first so the cast stays within 0 to 255; 0.5 becomes 127.5, which lround takes to 128.
  return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.f));
}

}  // namespace

GlQuadBatch::GlQuadBatch() {
  vertices_.reserve(kMaxQuads * 4);
  std::vector<uint32_t> indices;
  indices.reserve(kMaxQuads * 6);
  for (uint32_t q = 0; q < kMaxQuads; ++q) {
    const uint32_t v = q * 4;
    // The triangles are corners 0, 3, 2 and 0, 2, 1, both counter-clockwise when seen with y up.
    indices.insert(indices.end(), {v, v + 3, v + 2, v, v + 2, v + 1});
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingVertices * sizeof(Vertex)), nullptr,
               GL_STREAM_DRAW);
  glEnableVertexAttribArray(shaders::kQuadPosition);
  glVertexAttribPointer(shaders::kQuadPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        GlByteOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(shaders::kQuadUv);
  glVertexAttribPointer(shaders::kQuadUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        GlByteOffset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(shaders::kQuadColor);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(shaders::kQuadColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        GlByteOffset(offsetof(Vertex, color)));
  indexBuffer_ = CreateIndexBuffer(indices);
  glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlQuadBatch::SetTexture(GLuint texture) {
  if (texture == texture_) return;
  // Flush binds texture_, so the pending quads must go out before it changes.
  Flush();
  texture_ = texture;
}

void GlQuadBatch::Add(const std::array<Vector3, 4>& corners, const Rect& uv, Color color) {
  const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
  const float vs[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
  Push(corners, us, vs, color);
}

void GlQuadBatch::AddPlain(const std::array<Vector3, 4>& corners, Color color) {
  // A vertex carries no other flag, so the -1 coordinates are all that sets a plain quad apart
  // from a textured one.
  static constexpr float kPlain[4] = {-1.f, -1.f, -1.f, -1.f};
  Push(corners, kPlain, kPlain, color);
}

void GlQuadBatch::Push(const std::array<Vector3, 4>& corners, const float (&us)[4], const float (&vs)[4],
                       Color color) {
  // Tested on entry: a full batch waits until another quad arrives, and no draw needs more indices
  // than the constructor made.
  if (vertices_.size() >= kMaxQuads * 4) Flush();
  const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < 4; ++i) {
    vertices_.push_back(
        {{corners[i].x, corners[i].y, corners[i].z}, {us[i], vs[i]}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
  }
}

int GlQuadBatch::Flush() {
  if (vertices_.empty()) return 0;
  const size_t count = vertices_.size();
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Four vertices take six indices, so 8 vertices give 12. Stream runs while the arguments are
  // evaluated, which puts the data in place before the draw starts.
  glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_INT, nullptr,
                           static_cast<GLint>(Stream(count)));
  glBindVertexArray(0);
  vertices_.clear();
  ++drawCalls_;
  return 1;
}

size_t GlQuadBatch::Stream(size_t count) {
  // The buffer is a ring: each batch goes after the previous one without waiting for it to be drawn,
  // and only a wrap hands the driver fresh storage.
  const size_t bytes = count * sizeof(Vertex);
  // The ring holds 4096 * 4 * 8 = 131072 vertices, so eight full batches fit and a ninth wraps.
  if (ringVertex_ + count <= kRingVertices) {
    // Unsynchronized mapping skips GL's wait for earlier draws. It relies on this range not having
    // been written since the storage was last replaced.
    void* target = glMapBufferRange(
        GL_ARRAY_BUFFER, static_cast<GLintptr>(ringVertex_ * sizeof(Vertex)), static_cast<GLsizeiptr>(bytes),
        GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (target) {
      std::memcpy(target, vertices_.data(), bytes);
      glUnmapBuffer(GL_ARRAY_BUFFER);
      const size_t first = ringVertex_;
      ringVertex_ += count;
      return first;
    }
  }
  // Reached on a wrap and also when mapping returns null. Draws already issued keep the old
  // storage, and this batch restarts at vertex 0.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kRingVertices * sizeof(Vertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  ringVertex_ = count;
  return 0;
}

}  // namespace gw
