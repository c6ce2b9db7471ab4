// The built-in primitives on the GPU (one vertex and one index buffer for all of them) and instanced
// drawing of MeshInstance arrays: an array is uploaded once per frame into a streaming buffer and then
// drawn in runs of the same primitive.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <span>

#include "platform/render/Mesh.h"
#include "platform/render/RenderQueue.h"

namespace gw {

class GlMeshBatch {
 public:
  enum class Stream { Opaque, Transparent };

  GlMeshBatch();
  ~GlMeshBatch();
  GlMeshBatch(const GlMeshBatch&) = delete;
  GlMeshBatch& operator=(const GlMeshBatch&) = delete;

  // Replaces the contents of a stream; instance indices below refer to it.
  void Upload(Stream stream, std::span<const MeshInstance> instances);
  // Draws `count` instances of `mesh` starting at instance `first` of the stream. Returns whether a
  // draw call was issued.
  bool Draw(Stream stream, PrimitiveMesh mesh, size_t first, size_t count);

 private:
  struct Range {
    GLsizei indexCount = 0;
    size_t indexOffset = 0;  // bytes
    GLint baseVertex = 0;
  };

  void PointInstances(GLuint buffer, size_t first);

  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::array<GLuint, 2> instanceBuffers_{};
  std::array<size_t, 2> instanceCapacity_{};  // bytes
  std::array<Range, kPrimitiveMeshCount> ranges_{};
};

}  // namespace gw
