#include "flow/camera/LevelFraming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

// Where the points land on the screen through a real camera set to the fitted view.
struct Landing {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

Landing Project(const std::vector<gw::Vector3>& points, const LevelFraming::View& view, gw::Vector3 euler) {
  gw::GameObject& object = gw::GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  auto& camera = object.AddComponent<gw::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = view.orthographicSize;
  object.transform().SetPosition(view.position);
  object.transform().SetEulerAngles(euler);
  Landing landing;
  for (const gw::Vector3& p : points) {
    const gw::Vector3 v = camera.WorldToViewportPoint(p);
    landing.minX = std::min(landing.minX, v.x);
    landing.maxX = std::max(landing.maxX, v.x);
    landing.minY = std::min(landing.minY, v.y);
    landing.maxY = std::max(landing.maxY, v.y);
  }
  return landing;
}

// A crossing: a long road across and a short one up the screen.
std::vector<gw::Vector3> Crossing(float across, float along) {
  return {{-across, 0.f, 0.f}, {across, 0.f, 0.f}, {0.f, 0.f, -along}, {0.f, 0.f, along}, {0.f, 1.f, 0.f}};
}

}  // namespace

// Whatever the screen's shape and the camera's tilt, every point lands inside the safe area, and the view
// is as tight as the size limits allow: the content touches the area's sides on one axis.
TEST(LevelFraming, EveryPointLandsInsideTheSafeAreaAndTheFitIsTight) {
  struct Case {
    const char* what;
    ScreenSize screen;
    gw::Vector3 euler;
    std::vector<gw::Vector3> points;
    bool widthBound;  // the content fills the area's width (else its height)
  };
  const Case cases[] = {
      {"a wide crossing on a phone", {540, 960}, {73.f, 0.f, 0.f}, Crossing(9.f, 3.f), true},
      {"a tall crossing on a phone", {540, 960}, {73.f, 0.f, 0.f}, Crossing(2.f, 12.f), false},
      {"a long crossing on a landscape window", {1280, 720}, {73.f, 0.f, 0.f}, Crossing(9.f, 8.f), false},
      {"a straight-down camera turned", {540, 960}, {90.f, 30.f, 0.f}, Crossing(6.f, 6.f), true},
      {"a narrow window", {300, 1200}, {60.f, 0.f, 0.f}, Crossing(5.f, 5.f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gw::Engine engine;
    gw::Screen::SetSize(c.screen.width, c.screen.height);
    const LevelFraming::SafeArea safe =
        LevelFraming::SafeAreaFor(c.screen.width, c.screen.height, 200.f, 10.f);
    const float aspect = static_cast<float>(c.screen.width) / static_cast<float>(c.screen.height);
    const gw::Vector3 authored{0.f, 20.f, -6.f};
    const LevelFraming::View view =
        LevelFraming::Fit(c.points, gw::Quaternion::Euler(c.euler), authored, 9.f, aspect, safe, 0.5f, 100.f);
    const Landing landing = Project(c.points, view, c.euler);
    constexpr float kSlack = 1e-4f;
    EXPECT_GE(landing.minX, safe.left - kSlack);
    EXPECT_LE(landing.maxX, safe.right + kSlack);
    EXPECT_GE(landing.minY, safe.bottom - kSlack);
    EXPECT_LE(landing.maxY, safe.top + kSlack);
    if (c.widthBound) {
      EXPECT_NEAR(landing.maxX - landing.minX, safe.right - safe.left, 1e-3f);
    } else {
      EXPECT_NEAR(landing.maxY - landing.minY, safe.top - safe.bottom, 1e-3f);
    }
    // The camera stays as far along its own forward axis as authored, so nothing new is clipped.
    const gw::Vector3 forward = gw::Quaternion::Euler(c.euler) * gw::Vector3::forward();
    EXPECT_NEAR(gw::Vector3::Dot(view.position, forward), gw::Vector3::Dot(authored, forward), 1e-3f);
  }
  gw::Screen::SetSize(gw::Screen::kDefaultWidth, gw::Screen::kDefaultHeight);
}

// A level smaller than the smallest size is centred in the safe area, not blown up; a level with nothing
// to frame keeps the authored view.
TEST(LevelFraming, SmallLevelsAreCentredAtTheSmallestSizeAndEmptyOnesKeepTheAuthoredView) {
  gw::Engine engine;
  const LevelFraming::SafeArea safe = LevelFraming::SafeAreaFor(540, 960, 240.f, 0.f);
  const gw::Vector3 euler{90.f, 0.f, 0.f};
  const std::vector<gw::Vector3> dot{{1.f, 0.f, 1.f}, {1.5f, 0.f, 1.5f}};
  const LevelFraming::View view =
      LevelFraming::Fit(dot, gw::Quaternion::Euler(euler), {0.f, 20.f, 0.f}, 9.f, 0.5625f, safe, 6.f, 16.f);
  EXPECT_FLOAT_EQ(view.orthographicSize, 6.f);
  const Landing landing = Project(dot, view, euler);
  EXPECT_NEAR(0.5f * (landing.minX + landing.maxX), 0.5f, 1e-4f);
  EXPECT_NEAR(0.5f * (landing.minY + landing.maxY), 0.5f * (safe.bottom + safe.top), 1e-4f);

  const LevelFraming::View authored =
      LevelFraming::Fit({}, gw::Quaternion::Euler(euler), {0.f, 20.f, -6.f}, 9.f, 0.5625f, safe, 6.f, 16.f);
  EXPECT_TRUE(authored.position == gw::Vector3(0.f, 20.f, -6.f));
  EXPECT_FLOAT_EQ(authored.orthographicSize, 9.f);
}

// A window too short for the top bar still leaves an area to frame into.
TEST(LevelFraming, ASafeAreaNeverTurnsInsideOut) {
  const LevelFraming::SafeArea area = LevelFraming::SafeAreaFor(200, 100, 150.f, 10.f);
  EXPECT_GT(area.top, area.bottom);
  EXPECT_GT(area.right, area.left);
  const LevelFraming::SafeArea phone = LevelFraming::SafeAreaFor(540, 960, 235.f, 12.f);
  EXPECT_FLOAT_EQ(phone.top, 1.f - 247.f / 960.f);
  EXPECT_FLOAT_EQ(phone.left, 12.f / 540.f);
}
