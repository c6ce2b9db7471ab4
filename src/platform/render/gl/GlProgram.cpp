/*
 * Compiles two shader stages and links them, keeping only the program; a failed step frees what it
 * made and throws.
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>
#include <string>

namespace gw {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The reported length includes the terminating null, so the returned string ends in one; a
  // length of 0 still gives a one-character buffer.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return log;
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  const std::string log = InfoLog(shader, false);
  glDeleteShader(shader);
  throw std::runtime_error("the " + std::string(name) +
                           (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                           " shader does not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  // The vertex shader is a bare GL name without an owner, so a throw from the fragment stage has
  // to free it here.
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // A shader attached to a program is only marked for deletion and goes away with it, so this
  // covers both link outcomes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  // The log must be read before the program is deleted.
  const std::string log = InfoLog(program_, true);
  glDeleteProgram(program_);
  throw std::runtime_error("the " + std::string(name) + " program does not link: " + log);
}

GlProgram::~GlProgram() {
  glDeleteProgram(program_);
}

}  // namespace gw
