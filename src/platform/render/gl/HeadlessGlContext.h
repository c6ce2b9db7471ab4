// A GL 3.3 core context with no window and no display, through EGL's surfaceless platform (Mesa's
// llvmpipe on machines without a GPU), drawing into an offscreen framebuffer of a fixed size. Headless
// runs use it for screenshots and tests use it to check pixels. The context is current on the creating
// thread while the object lives.
#pragma once

#include <memory>
#include <string>

namespace gw {

class GlFramebuffer;

class HeadlessGlContext {
 public:
  // Throws std::runtime_error with the reason when EGL or the context is not available.
  HeadlessGlContext(int widthPx, int heightPx);
  ~HeadlessGlContext();
  HeadlessGlContext(const HeadlessGlContext&) = delete;
  HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

  int width() const;
  int height() const;
  // Makes the context current again and binds its framebuffer.
  void MakeCurrent() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gw
