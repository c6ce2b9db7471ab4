#include "platform/render/gl/HeadlessGlContext.h"

#include <epoxy/egl.h>

#include <optional>
#include <stdexcept>

#include "platform/render/gl/GlFramebuffer.h"

namespace gw {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("no headless GL context: " + what + " (EGL error " +
                           std::to_string(eglGetError()) + ")");
}

}  // namespace

struct HeadlessGlContext::State {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  std::optional<GlFramebuffer> framebuffer;

  ~State() {
    if (context != EGL_NO_CONTEXT) {
      framebuffer.reset();  // its GL objects go while the context is still current
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    // The display is left initialised: EGL hands every caller the same display, so terminating it
    // would break other contexts of the process, and unloading the driver at exit leaks in Mesa.
  }
};

HeadlessGlContext::HeadlessGlContext(int widthPx, int heightPx) : state_(std::make_unique<State>()) {
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    throw std::runtime_error("no headless GL context: EGL has no surfaceless platform");
  }
  State& s = *state_;
  s.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (s.display == EGL_NO_DISPLAY) Fail("no surfaceless display");
  if (!eglInitialize(s.display, nullptr, nullptr)) {
    s.display = EGL_NO_DISPLAY;
    Fail("EGL does not initialise");
  }
  if (!eglBindAPI(EGL_OPENGL_API)) Fail("desktop OpenGL is not offered");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                      3,
                                      EGL_CONTEXT_MINOR_VERSION,
                                      3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                      EGL_NONE};
  // Drawing goes to our own framebuffer, so the context needs no config and no surface.
  s.context = eglCreateContext(s.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (s.context == EGL_NO_CONTEXT) Fail("no GL 3.3 core context");
  if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context))
    Fail("the context cannot be made current");
  s.framebuffer.emplace(widthPx, heightPx);
  s.framebuffer->Bind();
}

HeadlessGlContext::~HeadlessGlContext() = default;

int HeadlessGlContext::width() const {
  return state_->framebuffer->width();
}

int HeadlessGlContext::height() const {
  return state_->framebuffer->height();
}

void HeadlessGlContext::MakeCurrent() const {
  eglMakeCurrent(state_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, state_->context);
  state_->framebuffer->Bind();
}

}  // namespace gw
