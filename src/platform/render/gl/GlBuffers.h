// Small pieces every GL drawing path needs: the byte offset GL takes as a pointer for vertex
// attributes and index ranges, and a static index buffer bound to the current vertex array.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace gw {

inline const void* GlByteOffset(size_t bytes) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

// Creates, binds (to the bound vertex array) and fills an index buffer; the caller deletes it.
inline GLuint CreateIndexBuffer(std::span<const uint32_t> indices) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STATIC_DRAW);
  return buffer;
}

}  // namespace gw
