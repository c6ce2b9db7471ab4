/*
 * Checks the conversions between world points, pixels and rays for orthographic and perspective
 * cameras, and which camera counts as the main one. The screen size is static, so the fixture sets
 * 540 by 960, on which the expected pixels depend, and puts the default back afterwards. Pixels
 * start at the lower left corner, and the z of a screen point is its depth in front of the camera.
 * The parameterized test chains the conversions, so that they check one another.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace gw {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() { Screen::SetSize(540, 960); }
  ~CameraTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  Camera& MakeCamera(bool orthographic, Vector3 position, Vector3 euler) {
    // The object gets no tag here, so Camera::main() passes it over until a test tags it.
    GameObject& go = engine.world().CreateObject("Camera");
    go.transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
    Camera& cam = go.AddComponent<Camera>();
    cam.orthographic = orthographic;
    return cam;
  }

  Engine engine;
};

TEST_F(CameraTest, OrthographicCameraMapsItsViewOntoThePixels) {
  Camera& cam = MakeCamera(true, {0.f, 0.f, -10.f}, {});
  // Relies on the camera's default orthographic size of 5, which is half the visible height. The
  // width follows from the aspect: 5 * 540 / 960 = 2.8125.
  const float halfWidth = 5.f * 540.f / 960.f;

  // The camera stands at z = -10, so the world origin lies at the middle of the screen with a
  // depth of 10.
  EXPECT_EQ(cam.WorldToScreenPoint({0.f, 0.f, 0.f}), Vector3(270.f, 480.f, 10.f));
  const Vector3 corner = cam.WorldToScreenPoint({halfWidth, 5.f, 2.f});
  EXPECT_NEAR(corner.x, 540.f, 1e-3f);
  EXPECT_NEAR(corner.y, 960.f, 1e-3f);
  EXPECT_NEAR(corner.z, 12.f, 1e-5f);
  // Pixel (0, 0) is the lower left corner, so the ray starts at -halfWidth, and on the near plane
  // rather than at the camera itself.
  const Ray ray = cam.ScreenPointToRay({0.f, 0.f, 0.f});
  EXPECT_EQ(ray.direction, Vector3::forward()) << "orthographic rays are parallel";
  EXPECT_NEAR(ray.origin.x, -halfWidth, 1e-4f);
  EXPECT_NEAR(ray.origin.z, -10.f + cam.nearClipPlane, 1e-5f);
}

TEST_F(CameraTest, PerspectiveCameraSeesItsFieldOfViewAcrossTheHeight) {
  Camera& cam = MakeCamera(false, {0.f, 0.f, 0.f}, {});
  // Relies on a default vertical field of view of 60 degrees: half of it is 30, so at depth 10 the
  // upper edge is at 10 * tan(30°), about 5.77.
  const float top = 10.f * std::tan(30.f * Mathf::Deg2Rad);
  const Vector3 screen = cam.WorldToScreenPoint({0.f, top, 10.f});
  EXPECT_NEAR(screen.x, 270.f, 1e-3f);
  EXPECT_NEAR(screen.y, 960.f, 1e-2f);
  const Ray ray = cam.ScreenPointToRay({270.f, 960.f, 0.f});
  EXPECT_NEAR(Vector3::Angle(ray.direction, Vector3::forward()), 30.f, 1e-3f);
}

struct RoundTripCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
  Vector3 point;
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTripTest, WorldScreenAndRayAgree) {
  const RoundTripCase& c = GetParam();
  Camera& cam = MakeCamera(c.orthographic, c.position, c.euler);

  const Vector3 screen = cam.WorldToScreenPoint(c.point);
  // Works only because screen still carries the depth in z; a pixel alone would stand for a whole
  // line of points.
  const Vector3 back = cam.ScreenToWorldPoint(screen);
  EXPECT_LT(Vector3::Distance(back, c.point), 1e-3f) << back;

  const Ray ray = cam.ScreenPointToRay(screen);
  const Vector3 toPoint = c.point - ray.origin;
  // The dot product with the ray's unit direction is the distance along the ray to the spot
  // nearest the point. If that spot is within 1e-3 of the point, the ray passes through it.
  const float along = Vector3::Dot(toPoint, ray.direction);
  EXPECT_GT(along, 0.f) << "the point lies ahead of the ray";
  EXPECT_LT(Vector3::Distance(ray.GetPoint(along), c.point), 1e-3f);

  // The matrices the renderer uploads put the point at the same place.
  const Vector3 ndc = cam.viewProjectionMatrix().MultiplyPoint(c.point);
  // Normalized coordinates run from -1 to 1, so 0 maps to 0.5 * 540 = 270, the middle column.
  EXPECT_NEAR((ndc.x + 1.f) * 0.5f * 540.f, screen.x, 0.05f);
  EXPECT_NEAR((ndc.y + 1.f) * 0.5f * 960.f, screen.y, 0.05f);
}

// The lambda turns each case's name into part of the test's name, so the names must be unique and
// contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lenses, CameraRoundTripTest,
    ::testing::Values(
        RoundTripCase{"OrthoFromAbove", true, {0.f, 20.f, -5.f}, {60.f, 0.f, 0.f}, {1.f, 0.f, 3.f}},
        RoundTripCase{"OrthoTurned", true, {3.f, 4.f, 5.f}, {30.f, 45.f, 10.f}, {2.f, -1.f, 12.f}},
        RoundTripCase{"PerspectiveAhead", false, {0.f, 0.f, 0.f}, {}, {2.f, 1.f, 9.f}},
        RoundTripCase{"PerspectiveTilted", false, {0.f, 15.f, -12.f}, {45.f, -20.f, 0.f}, {-2.f, 0.f, 4.f}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& untagged = MakeCamera(true, {}, {});
  Camera& disabled = MakeCamera(true, {}, {});
  disabled.gameObject().SetTag("MainCamera");
  disabled.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr) << "neither an untagged nor a disabled camera is the main one";

  Camera& tagged = MakeCamera(false, {}, {});
  tagged.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  // This camera was created before tagged but is enabled after it, so the order of enabling
  // decides and not the order of creation.
  disabled.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &tagged) << "the camera enabled first stays the main one";

  // Deactivating the object takes its camera out of the choice just as disabling the component
  // does, and the other tagged camera moves up.
  tagged.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &disabled);
  engine.world().DestroyImmediate(disabled.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  (void)untagged;
}

}  // namespace
}  // namespace gw
