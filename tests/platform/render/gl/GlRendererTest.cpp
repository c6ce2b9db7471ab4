/*
 * Draws one small scene in a headless GL context and compares pixels read back with values worked
 * out from the scene's colours. Sample points for the objects come from the camera's own
 * projection of their positions. The context has to exist before the renderer, and the test is
 * skipped where none can be created. The screen size is shared static state, so it is set to the
 * frame's size first and put back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/HeadlessGlContext.h"

namespace gw {
namespace {

constexpr int kSize = 64;

// Channel values read back may differ from the exact product by a rounding step.
void ExpectPixel(const Bitmap& bitmap, Vector3 screen, int r, int g, int b, const char* what) {
  const int x = static_cast<int>(screen.x);
  // With a height of 64, screen y 4 reads row 59 and y 0 reads row 63, the last one.
  const int y = bitmap.height - 1 - static_cast<int>(screen.y);  // screen y is up, bitmap rows go down
  const uint8_t* p = bitmap.pixel(x, y);
  EXPECT_NEAR(p[0], r, 2) << what;
  EXPECT_NEAR(p[1], g, 2) << what;
  EXPECT_NEAR(p[2], b, 2) << what;
}

TEST(GlRendererTest, DrawsALitCubeASpriteAndTheOverlay) {
  // An optional lets construction fail inside the try block while the context still lives to the
  // end of the test, outlasting the renderer declared after it.
  std::optional<HeadlessGlContext> context;
  try {
    context.emplace(kSize, kSize);
  } catch (const std::exception& e) {
    GTEST_SKIP() << e.what();
  }
  GlRenderer renderer;
  EXPECT_FALSE(renderer.RendererName().empty());
  Screen::SetSize(kSize, kSize);

  Engine engine;
  GameObject& cameraObject = engine.world().CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographic = true;
  // Half the visible height, so 4 units fill 64 pixels at 16 pixels each. The cube's centre at
  // (-1, 0) falls on pixel (16, 32) and the marker's on (48, 48).
  camera.orthographicSize = 2.f;
  camera.backgroundColor = {0.1f, 0.2f, 0.3f, 1.f};

  // Straight into the cube's near face, with no ambient: the face shows its own colour.
  GameObject& lightObject = engine.world().CreateObject("Sun");
  Light& light = lightObject.AddComponent<Light>();
  light.ambientColor = Color::black();

  GameObject& cube = engine.world().CreateObject("Cube");
  cube.transform().SetPosition({-1.f, 0.f, 0.f});
  cube.AddComponent<MeshRenderer>().material().color = {0.8f, 0.4f, 0.2f, 1.f};

  GameObject& hidden = engine.world().CreateObject("Hidden");
  hidden.transform().SetPosition({1.f, -1.f, 0.f});
  hidden.AddComponent<MeshRenderer>().SetEnabled(false);

  GameObject& marker = engine.world().CreateObject("Marker");
  marker.transform().SetPosition({1.f, 1.f, 0.f});
  SpriteRenderer& sprite = marker.AddComponent<SpriteRenderer>();
  sprite.color = Color::green();
  sprite.size = {0.5f, 0.5f};

  DrawList2D overlay;
  Quad2D corner;
  corner.rect = {0.f, 0.f, 8.f, 8.f};
  corner.color = Color::red();
  overlay.Add(corner);
  renderer.RenderFrame(engine.world(), kSize, kSize, overlay);
  const Bitmap frame = renderer.ReadPixels(kSize, kSize);
  ASSERT_EQ(frame.width, kSize);

  // The cube's colour times 255: 0.8 gives 204, 0.4 gives 102 and 0.2 gives 51. The background's
  // 0.1, 0.2 and 0.3 give 25.5, 51 and 76.5, hence 26, 51 and 77 below.
  ExpectPixel(frame, camera.WorldToScreenPoint(cube.transform().position()), 204, 102, 51, "cube");
  ExpectPixel(frame, camera.WorldToScreenPoint(marker.transform().position()), 0, 255, 0, "sprite");
  ExpectPixel(frame, camera.WorldToScreenPoint(hidden.transform().position()), 26, 51, 77,
              "disabled renderer");
  ExpectPixel(frame, {60.f, 4.f, 0.f}, 26, 51, 77, "background");
  const uint8_t* topLeft = frame.pixel(2, 2);
  EXPECT_EQ(topLeft[0], 255) << "the overlay's origin is the top-left corner";
  EXPECT_EQ(topLeft[1], 0);
  // Just the cube: neither the disabled renderer nor the sprite adds to this count.
  EXPECT_EQ(renderer.stats().meshes, 1);
  EXPECT_EQ(renderer.stats().overlayQuads, 1);

  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace gw
