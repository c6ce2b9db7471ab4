/*
 * Builds an offscreen target from a colour and a depth renderbuffer and frees all three GL names
 * when destroyed.
 */
#include "platform/render/gl/GlFramebuffer.h"

#include <stdexcept>
#include <string>

namespace gw {

GlFramebuffer::GlFramebuffer(int widthPx, int heightPx) : width_(widthPx), height_(heightPx) {
  // Checked before any GL call, so a rejected size such as 0x600 leaves nothing to free.
  if (widthPx <= 0 || heightPx <= 0) {
    throw std::invalid_argument("a framebuffer needs a positive size, not " + std::to_string(widthPx) + "x" +
                                std::to_string(heightPx));
  }
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, widthPx, heightPx);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, widthPx, heightPx);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Framebuffer 0 is bound again before the status is judged, so success and failure leave the
  // same binding.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status == GL_FRAMEBUFFER_COMPLETE) return;
  // A constructor that throws never has its destructor run, so the three names must be freed here.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  throw std::runtime_error("the offscreen framebuffer is incomplete (status " + std::to_string(status) + ")");
}

GlFramebuffer::~GlFramebuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

void GlFramebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlFramebuffer::BindDefault() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace gw
