// A linked GLSL program built from vertex and fragment source, with its uniform locations looked up
// by name. Build errors throw std::runtime_error carrying the driver's log.
#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace gw {

class GlProgram {
 public:
  GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace gw
