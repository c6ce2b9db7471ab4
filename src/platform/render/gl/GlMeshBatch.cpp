/*
 * Packs the built-in primitives into one shared vertex and index buffer and draws them instanced.
 * The constructor records where each primitive landed, Upload fills one of two instance buffers,
 * and Draw points the instance attributes at a starting record before issuing a single call.
 * Upload has to come before the Draw calls that index into the same stream.
 */
#include "platform/render/gl/GlMeshBatch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/gl/GlBuffers.h"
#include "platform/render/gl/GlShaderSources.h"

namespace gw {

GlMeshBatch::GlMeshBatch() {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (int i = 0; i < kPrimitiveMeshCount; ++i) {
    const Mesh& mesh = GetPrimitiveMesh(static_cast<PrimitiveMesh>(i));
    // Both offsets are taken before this mesh is appended. If the earlier meshes hold 24 vertices
    // and 36 indices, this one gets indexOffset 144 and baseVertex 24, and its own indices can
    // stay zero-based.
    ranges_[static_cast<size_t>(i)] = {static_cast<GLsizei>(mesh.indices.size()),
                                       indices.size() * sizeof(uint32_t),
                                       static_cast<GLint>(vertices.size())};
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
  }

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(shaders::kMeshPosition);
  glVertexAttribPointer(shaders::kMeshPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        GlByteOffset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(shaders::kMeshNormal);
  glVertexAttribPointer(shaders::kMeshNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        GlByteOffset(offsetof(MeshVertex, normal)));
  // The index buffer binding is part of the vertex array's state, so this must run while vao_ is
  // bound.
  indexBuffer_ = CreateIndexBuffer(indices);

  glGenBuffers(2, instanceBuffers_.data());
  for (GLuint attribute = shaders::kInstanceModel; attribute <= shaders::kInstanceEmission; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // Divisor 1 advances these attributes once per instance instead of once per vertex. Their
    // pointers are set by each Draw.
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
}

GlMeshBatch::~GlMeshBatch() {
  glDeleteBuffers(2, instanceBuffers_.data());
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMeshBatch::Upload(Stream stream, std::span<const MeshInstance> instances) {
  const auto slot = static_cast<size_t>(stream);
  const size_t bytes = instances.size_bytes();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers_[slot]);
  // Grows with half as much again to spare and never shrinks: 1000 bytes that do not fit reserve
  // 1500.
  if (bytes > instanceCapacity_[slot]) instanceCapacity_[slot] = bytes + bytes / 2;
  // Fresh storage every upload (orphaning), so the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_[slot]), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void GlMeshBatch::PointInstances(GLuint buffer, size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const size_t base = first * sizeof(MeshInstance);
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix attribute takes one location per column, so the 4x4 model spans four locations, 16
    // bytes apart.
    glVertexAttribPointer(shaders::kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                          GlByteOffset(base + offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
  }
  for (GLuint column = 0; column < 3; ++column) {
    glVertexAttribPointer(shaders::kInstanceNormal + column, 3, GL_FLOAT, GL_FALSE, stride,
                          GlByteOffset(base + offsetof(MeshInstance, normal) + column * 3 * sizeof(float)));
  }
  glVertexAttribPointer(shaders::kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                        GlByteOffset(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(shaders::kInstanceEmission, 4, GL_FLOAT, GL_FALSE, stride,
                        GlByteOffset(base + offsetof(MeshInstance, emission)));
}

bool GlMeshBatch::Draw(Stream stream, PrimitiveMesh mesh, size_t first, size_t count) {
  if (count == 0) return false;
  const Range& range = ranges_[static_cast<size_t>(mesh)];
  glBindVertexArray(vao_);
  PointInstances(instanceBuffers_[static_cast<size_t>(stream)], first);
  glDrawElementsInstancedBaseVertex(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                                    GlByteOffset(range.indexOffset), static_cast<GLsizei>(count),
                                    range.baseVertex);
  glBindVertexArray(0);
  return true;
}

}  // namespace gw
