// An offscreen render target: an RGBA8 colour buffer with a 24-bit depth buffer. Headless runs and
// tests draw into one and read it back; the window app can use one for screenshots of a size other
// than the window's. Needs a current GL 3.3+ context for its whole life.
#pragma once

#include <epoxy/gl.h>

namespace gw {

class GlFramebuffer {
 public:
  // Throws std::runtime_error when the driver cannot make a complete framebuffer of that size.
  GlFramebuffer(int widthPx, int heightPx);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // Makes it the target of drawing and of ReadPixels.
  void Bind() const;
  // Back to the window's own framebuffer.
  static void BindDefault();

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace gw
