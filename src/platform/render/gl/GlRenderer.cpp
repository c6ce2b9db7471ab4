/*
 * Draws a frame: it gathers the world into a queue, draws that queue for each active camera and
 * lays the 2D overlay on top. Each camera draws opaque meshes first, then the blended meshes,
 * sprites and particles in sorted order with depth writing off. Mesh and quad drawing alternate
 * through pass_, and EndPass sends pending quads out before other state takes over. Opaque
 * instances are uploaded once per frame and shared by the cameras, while transparent ones are
 * rebuilt per camera because their order depends on the view.
 */
#include "platform/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/CameraRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/GlMeshBatch.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBatch.h"
#include "platform/render/gl/GlShaderSources.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace gw {
namespace {

// epoxy reports a version as ten times the major number plus the minor one, so 3.3 is 33.
constexpr int kRequiredGlVersion = 33;
constexpr Rect kFullUv{0.f, 0.f, 1.f, 1.f};

// Declared first in the renderer, so no GL object is made on a context that is too old.
struct VersionCheck {
  VersionCheck() {
    const int version = epoxy_gl_version();
    if (version >= kRequiredGlVersion) return;
    throw std::runtime_error("the renderer needs OpenGL 3.3 or later; the current context offers " +
                             std::to_string(version / 10) + "." + std::to_string(version % 10));
  }
};

// Camera-facing corners around `center`: top-left, top-right, bottom-right, bottom-left.
std::array<Vector3, 4> FacingCorners(Vector3 center, Vector3 halfRight, Vector3 halfUp) {
  return {center - halfRight + halfUp, center + halfRight + halfUp, center + halfRight - halfUp,
          center - halfRight - halfUp};
}

bool SameClip(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Owns the GL objects along with scratch arrays that are cleared, not freed, between frames so
// their memory is reused.
class GlRenderer::Impl {
 public:
  Impl()
      : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
        quadProgram_("quad", shaders::kQuadVertex, shaders::kQuadFragment) {
    meshViewProjection_ = meshProgram_.Uniform("uViewProjection");
    toLight_ = meshProgram_.Uniform("uToLight");
    lightColor_ = meshProgram_.Uniform("uLightColor");
    ambient_ = meshProgram_.Uniform("uAmbient");
    quadViewProjection_ = quadProgram_.Uniform("uViewProjection");
    quadProgram_.Use();
    // A uniform's value stays with its program, so the sampler is tied to texture unit 0 once.
    // glUniform1i acts on the program in use, hence the Use call before it.
    glUniform1i(quadProgram_.Uniform("uTexture"), 0);
    glUseProgram(0);
  }

  void RenderFrame(World& world, int left, int width, int height, const DrawList2D& overlay);
  const RenderStats& stats() const { return stats_; }

 private:
  enum class Pass { None, Mesh, Quad };

  void UploadOpaque();
  void DrawCamera(const Camera& camera, float aspect, bool first);
  void DrawTransparent(const Camera& camera, const Matrix4x4& viewProjection);
  void DrawMeshRun(size_t first, size_t count, PrimitiveMesh mesh);
  void AddSprite(const SpriteRenderer& sprite, Vector3 right, Vector3 up);
  void AddParticles(const ParticleSystem& system, Vector3 right, Vector3 up);
  // 0 for a plain colour (no sprite name), nothing for a sprite the library does not know.
  std::optional<GLuint> TextureFor(const std::string& sprite);
  // Texture 0 draws a plain colour.
  void AddQuad(GLuint texture, const std::array<Vector3, 4>& corners, const Rect& uv, Color color);
  void DrawOverlay(const DrawList2D& overlay, int width, int height);
  void BeginMeshPass(const Matrix4x4& viewProjection);
  void BeginQuadPass(const Matrix4x4& viewProjection);
  void EndPass();

  VersionCheck versionCheck_;
  GlProgram meshProgram_;
  GlProgram quadProgram_;
  GLint meshViewProjection_ = -1;
  GLint toLight_ = -1;
  GLint lightColor_ = -1;
  GLint ambient_ = -1;
  GLint quadViewProjection_ = -1;
  GlMeshBatch meshes_;
  GlQuadBatch quads_;
  GlTextureCache textures_;

  RenderQueue queue_;
  std::vector<MeshInstance> opaque_;
  // Start of each primitive kind's instances within opaque_, indexed by the kind's value.
  std::array<size_t, kPrimitiveMeshCount> opaqueStart_{};
  std::vector<MeshInstance> transparent_;
  // Runs parallel to transparent_: the same index gives that instance's primitive.
  std::vector<PrimitiveMesh> transparentKinds_;
  std::vector<const Camera*> cameras_;
  // The pass whose program and cull state are set up, which lets the Begin calls return early.
  Pass pass_ = Pass::None;
  RenderStats stats_;
};

void GlRenderer::Impl::RenderFrame(World& world, int left, int width, int height, const DrawList2D& overlay) {
  stats_ = {};
  quads_.ResetStats();
  glViewport(left, 0, width, height);
  // glClear obeys the scissor test, so one left on would limit the clear to its box.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);

  queue_.Gather(world);
  UploadOpaque();
  stats_.meshes = queue_.meshCount();
  stats_.sprites = static_cast<int>(queue_.sprites.size());

  cameras_.clear();
  for (const Camera* cam : CameraRegistry::cameras()) {
    if (cam->isActiveAndEnabled()) cameras_.push_back(cam);
  }
  // With no camera to clear the target, old contents would show through; the overlay is still
  // drawn over the black.
  if (cameras_.empty()) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
  for (size_t i = 0; i < cameras_.size(); ++i) DrawCamera(*cameras_[i], aspect, i == 0);

  DrawOverlay(overlay, width, height);
  textures_.EndFrame();
  // Mesh draws are counted as they are issued and quad draws inside the batch, so the two are
  // added up after the overlay's last flush.
  stats_.drawCalls += quads_.drawCalls();
}

// Lays the per-kind lists end to end and notes where each starts. Lists of 3, 0 and 5 instances
// start at 0, 3 and 3; Draw later skips the empty one.
void GlRenderer::Impl::UploadOpaque() {
  opaque_.clear();
  for (size_t kind = 0; kind < queue_.opaque.size(); ++kind) {
    opaqueStart_[kind] = opaque_.size();
    opaque_.insert(opaque_.end(), queue_.opaque[kind].begin(), queue_.opaque[kind].end());
  }
  meshes_.Upload(GlMeshBatch::Stream::Opaque, opaque_);
}

void GlRenderer::Impl::BeginMeshPass(const Matrix4x4& viewProjection) {
  // An open pass keeps the matrix it was given, so a different one takes effect only after
  // EndPass. DrawCamera, DrawTransparent and DrawOverlay each end the passes they begin.
  if (pass_ == Pass::Mesh) return;
  EndPass();
  pass_ = Pass::Mesh;
  meshProgram_.Use();
  glUniformMatrix4fv(meshViewProjection_, 1, GL_FALSE, viewProjection.m);
  const Vector3 toLight = -queue_.light.direction;
  glUniform3f(toLight_, toLight.x, toLight.y, toLight.z);
  glUniform3f(lightColor_, queue_.light.color.r, queue_.light.color.g, queue_.light.color.b);
  glUniform3f(ambient_, queue_.light.ambient.r, queue_.light.ambient.g, queue_.light.ambient.b);
  glEnable(GL_CULL_FACE);
}

void GlRenderer::Impl::BeginQuadPass(const Matrix4x4& viewProjection) {
  if (pass_ == Pass::Quad) return;
  EndPass();
  pass_ = Pass::Quad;
  quadProgram_.Use();
  glUniformMatrix4fv(quadViewProjection_, 1, GL_FALSE, viewProjection.m);
  glActiveTexture(GL_TEXTURE0);
  // A sprite seen from behind or mirrored by a negative scale has reversed winding, and culling
  // would drop it.
  glDisable(GL_CULL_FACE);
}

void GlRenderer::Impl::EndPass() {
  // Pending quads were added under this pass's matrix and state, so they go out before either
  // changes. Mesh draws are issued at once and leave nothing pending.
  if (pass_ == Pass::Quad) quads_.Flush();
  pass_ = Pass::None;
}

void GlRenderer::Impl::DrawCamera(const Camera& camera, float aspect, bool first) {
  const Color bg = camera.backgroundColor;
  // A clear writes depth only while the depth mask is on.
  glDepthMask(GL_TRUE);
  // Only the first camera clears colour. Later ones keep the picture and clear depth alone, so
  // they draw over it without being hidden by earlier geometry.
  if (first) {
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // Reads right to left: a point goes from world to camera space, then through the projection.
  const Matrix4x4 viewProjection = camera.projectionMatrix(aspect) * camera.worldToCameraMatrix();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  BeginMeshPass(viewProjection);
  for (size_t kind = 0; kind < queue_.opaque.size(); ++kind) {
    const bool drawn = meshes_.Draw(GlMeshBatch::Stream::Opaque, static_cast<PrimitiveMesh>(kind),
                                    opaqueStart_[kind], queue_.opaque[kind].size());
    stats_.drawCalls += drawn ? 1 : 0;
  }
  EndPass();

  DrawTransparent(camera, viewProjection);
}

void GlRenderer::Impl::DrawTransparent(const Camera& camera, const Matrix4x4& viewProjection) {
  if (queue_.transparent.empty()) return;
  // Must come before the loop below, which copies the instances in the sorted order.
  queue_.SortTransparent(camera);
  // Transparent meshes in drawing order, so runs of one primitive draw as one instanced call.
  transparent_.clear();
  transparentKinds_.clear();
  // Each item is just a kind and an index into the queue's array for that kind.
  for (const TransparentItem& item : queue_.transparent) {
    if (item.kind != TransparentItem::Kind::Mesh) continue;
    transparent_.push_back(queue_.transparentMeshes[static_cast<size_t>(item.index)]);
    transparentKinds_.push_back(queue_.transparentMeshKinds[static_cast<size_t>(item.index)]);
  }
  meshes_.Upload(GlMeshBatch::Stream::Transparent, transparent_);

  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The depth test stays on, so opaque meshes still hide these items, but they leave no depth that
  // would cut off one another.
  glDepthMask(GL_FALSE);
  const Vector3 right = camera.transform().right();
  const Vector3 up = camera.transform().up();
  // Counts meshes alone and so indexes transparent_, while i walks the mixed list. Both must
  // advance by the same run.
  size_t meshCursor = 0;
  const auto& items = queue_.transparent;
  for (size_t i = 0; i < items.size();) {
    const TransparentItem& item = items[i];
    if (item.kind == TransparentItem::Kind::Mesh) {
      size_t run = 1;
      // A run ends at another primitive or at any item that is not a mesh, which preserves the
      // sorted order. Two cubes, a sprite and a cube give a run of 2, the sprite, then a run of 1
      // with meshCursor at 2. Checking the item's kind first keeps the transparentKinds_ index in
      // range.
      while (i + run < items.size() && items[i + run].kind == TransparentItem::Kind::Mesh &&
             transparentKinds_[meshCursor + run] == transparentKinds_[meshCursor]) {
        ++run;
      }
      BeginMeshPass(viewProjection);
      stats_.drawCalls +=
          meshes_.Draw(GlMeshBatch::Stream::Transparent, transparentKinds_[meshCursor], meshCursor, run) ? 1
                                                                                                         : 0;
      meshCursor += run;
      i += run;
      continue;
    }
    // Neighbouring sprites and particle systems stay in one quad pass and can share a draw; a mesh
    // between them forces a flush.
    BeginQuadPass(viewProjection);
    if (item.kind == TransparentItem::Kind::Sprite) {
      AddSprite(*queue_.sprites[static_cast<size_t>(item.index)], right, up);
    } else {
      AddParticles(*queue_.particleSystems[static_cast<size_t>(item.index)], right, up);
    }
    ++i;
  }
  // Flushes the last quads while depth writing is still off.
  EndPass();
  glDepthMask(GL_TRUE);
}

std::optional<GLuint> GlRenderer::Impl::TextureFor(const std::string& sprite) {
  // An empty name gives an optional holding 0, which counts as a value; callers that test the
  // optional go on to draw it.
  if (sprite.empty()) return 0;
  const GLuint texture = textures_.Get(sprite);
  if (texture == 0) return std::nullopt;
  return texture;
}

void GlRenderer::Impl::AddQuad(GLuint texture, const std::array<Vector3, 4>& corners, const Rect& uv,
                               Color color) {
  if (texture == 0) {
    quads_.AddPlain(corners, color);
    return;
  }
  quads_.SetTexture(texture);
  quads_.Add(corners, uv, color);
}

void GlRenderer::Impl::AddSprite(const SpriteRenderer& sprite, Vector3 right, Vector3 up) {
  const std::optional<GLuint> texture = TextureFor(sprite.sprite);
  if (!texture) return;
  const Transform& t = sprite.transform();
  const float hx = sprite.size.x * 0.5f;
  const float hy = sprite.size.y * 0.5f;
  std::array<Vector3, 4> corners;
  // A billboard takes only position and scale from the object and ignores its rotation, since the
  // camera supplies the axes. Otherwise the full matrix places each corner.
  if (sprite.billboard) {
    const Vector3 scale = t.lossyScale();
    corners = FacingCorners(t.position(), right * (hx * scale.x), up * (hy * scale.y));
  } else {
    const Matrix4x4& m = t.localToWorldMatrix();
    corners = {m.MultiplyPoint3x4({-hx, hy, 0.f}), m.MultiplyPoint3x4({hx, hy, 0.f}),
               m.MultiplyPoint3x4({hx, -hy, 0.f}), m.MultiplyPoint3x4({-hx, -hy, 0.f})};
  }
  AddQuad(*texture, corners, kFullUv, sprite.color);
}

void GlRenderer::Impl::AddParticles(const ParticleSystem& system, Vector3 right, Vector3 up) {
  const GLuint texture = textures_.Get(system.spriteName());
  // Zero skips the whole system here, with no plain-colour case as in TextureFor, and its
  // particles stay out of the statistics.
  if (texture == 0) return;
  quads_.SetTexture(texture);
  const float scale = system.ScaleFactor();
  if (scale <= 0.f) return;
  const bool local = system.simulationSpace == ParticleSpace::Local;
  const Matrix4x4& m = system.transform().localToWorldMatrix();
  for (const Particle& p : system.particles()) {
    // Age as a share of lifetime drives both size and colour: 1 second into a life of 4 gives
    // 0.25.
    const float t = p.age / p.lifetime;
    // FacingCorners takes half extents, hence the 0.5: size 2, multiplier 0.5 and scale 3 give
    // 1.5.
    const float half = 0.5f * p.size * system.SizeMultiplierAt(t) * scale;
    if (half <= 0.f) continue;
    // Local particles follow the object through its matrix; the others already hold world
    // positions.
    const Vector3 center = local ? m.MultiplyPoint3x4(p.position) : p.position;
    quads_.Add(FacingCorners(center, right * half, up * half), kFullUv, system.ColorAt(t));
  }
  stats_.particles += system.particleCount();
}

void GlRenderer::Impl::DrawOverlay(const DrawList2D& overlay, int width, int height) {
  if (overlay.quads.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Passing the height as bottom and 0 as top makes y grow downwards in pixels from the top-left
  // corner.
  BeginQuadPass(Matrix4x4::Ortho(0.f, static_cast<float>(width), static_cast<float>(height), 0.f, -1.f, 1.f));
  Rect clip;
  for (const Quad2D& quad : overlay.quads) {
    const std::optional<GLuint> texture = TextureFor(quad.sprite.str());
    if (!texture) continue;
    // The scissor box applies to a whole draw, so quads gathered under the old clip are drawn
    // before it changes. Consecutive quads with equal clips can share a batch.
    if (!SameClip(quad.clip, clip)) {
      quads_.Flush();
      clip = quad.clip;
      // A clip without width or height means no clipping, not that everything is hidden.
      if (clip.width > 0.f && clip.height > 0.f) {
        glEnable(GL_SCISSOR_TEST);
        // GL measures the box from the bottom edge while clips count y downwards: at height 600, a
        // clip from y 100 to 250 starts at 600 - 250 = 350.
        glScissor(static_cast<GLint>(clip.xMin()),
                  static_cast<GLint>(static_cast<float>(height) - clip.yMax()),
                  static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    const Rect& r = quad.rect;
    AddQuad(*texture,
            {Vector3{r.xMin(), r.yMin(), 0.f}, Vector3{r.xMax(), r.yMin(), 0.f},
             Vector3{r.xMax(), r.yMax(), 0.f}, Vector3{r.xMin(), r.yMax(), 0.f}},
            quad.uv, quad.color);
    ++stats_.overlayQuads;
  }
  // The last quads must be drawn before their scissor box is switched off.
  EndPass();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

// ---------------------------------------------------------------- public face

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is a complete type, because unique_ptr needs that to destroy it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::RenderFrame(World& world, int widthPx, int heightPx, const DrawList2D& overlay) {
  // An empty target skips the frame entirely, so stats() keeps the numbers of the last one drawn.
  if (widthPx <= 0 || heightPx <= 0) return;
  impl_->RenderFrame(world, viewportLeft_, widthPx, heightPx, overlay);
}

// Reads from whichever framebuffer is bound for reading, starting at the same left edge that
// RenderFrame gives the viewport.
Bitmap GlRenderer::ReadPixels(int widthPx, int heightPx) const {
  if (widthPx <= 0 || heightPx <= 0) return {};
  Bitmap bitmap(widthPx, heightPx);
  // Packs rows without padding, the layout the row swaps below count on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewportLeft_, 0, widthPx, heightPx, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  // GL reads bottom row first; bitmaps keep the top row first.
  const size_t row = static_cast<size_t>(widthPx) * 4;
  std::vector<uint8_t> swap(row);
  // Swaps rows from the outside in: with 5 rows, 0 trades with 4 and 1 with 3, and the middle one
  // stays put.
  for (int y = 0; y < heightPx / 2; ++y) {
    uint8_t* top = bitmap.pixel(0, y);
    uint8_t* bottom = bitmap.pixel(0, heightPx - 1 - y);
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  return bitmap;
}

std::string GlRenderer::RendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Building a std::string from a null pointer is undefined, so a missing name becomes an empty
  // string.
  return name ? name : "";
}

const RenderStats& GlRenderer::stats() const {
  return impl_->stats();
}

}  // namespace gw
