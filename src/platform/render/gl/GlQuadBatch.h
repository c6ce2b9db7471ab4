// Textured, tinted quads gathered on the CPU and drawn in as few calls as the texture changes allow:
// world sprites, particles and the 2D overlay all go through it. The caller binds the quad program and
// sets the matrix; the batch flushes itself when the texture changes or it is full.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace gw {

class GlQuadBatch {
 public:
  static constexpr size_t kMaxQuads = 4096;  // per draw call
  static constexpr size_t kRingVertices = kMaxQuads * 4 * 8;

  GlQuadBatch();
  ~GlQuadBatch();
  GlQuadBatch(const GlQuadBatch&) = delete;
  GlQuadBatch& operator=(const GlQuadBatch&) = delete;

  // Later quads use `texture`; pending quads of another texture are drawn first.
  void SetTexture(GLuint texture);
  // Corners in the order top-left, top-right, bottom-right, bottom-left; `uv` top-left origin.
  void Add(const std::array<Vector3, 4>& corners, const Rect& uv, Color color);
  // A quad of plain colour; it joins the pending batch whatever its texture.
  void AddPlain(const std::array<Vector3, 4>& corners, Color color);
  // Draws what is pending; returns the number of draw calls issued (0 or 1).
  int Flush();
  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  struct Vertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
  };

  // Copies the pending vertices into the vertex buffer; returns the index of the first one there.
  size_t Stream(size_t count);
  void Push(const std::array<Vector3, 4>& corners, const float (&us)[4], const float (&vs)[4], Color color);

  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint texture_ = 0;
  size_t ringVertex_ = 0;  // where the next batch goes in the vertex buffer
  std::vector<Vertex> vertices_;
  int drawCalls_ = 0;
};

}  // namespace gw
