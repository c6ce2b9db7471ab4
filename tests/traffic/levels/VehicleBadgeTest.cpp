// What a player reads on a vehicle from the level's camera: the direction arrow on the roof and the
// drivers' face bubble above it must not cover each other, whichever way the vehicle faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levelcheck/LevelSession.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "traffic/car/CarController.h"

namespace LevelTests {
using levelcheck::LevelSession;
namespace {

// The screen box of a flat picture `width` by `height` world units centred on `t` in its local x-y plane.
gw::Rect ScreenBox(const gw::Camera& camera, const gw::Transform& t, float width, float height) {
  float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
  for (const float sx : {-0.5f, 0.5f}) {
    for (const float sy : {-0.5f, 0.5f}) {
      const gw::Vector3 corner = t.position() + t.right() * (sx * width) + t.up() * (sy * height);
      const gw::Vector3 screen = camera.WorldToScreenPoint(corner);
      xMin = std::min(xMin, screen.x);
      yMin = std::min(yMin, screen.y);
      xMax = std::max(xMax, screen.x);
      yMax = std::max(yMax, screen.y);
    }
  }
  return gw::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

TEST(VehicleBadgeTest, TheFaceBubbleNeverCoversTheRoofArrow) {
  int levelCount = 1;
  for (int index = 0; index < levelCount; ++index) {
    LevelSession session(GW_ASSETS_DIR, index);
    levelCount = session.levelCount();
    session.RunSeconds(2.f);  // the camera has come to the level's view
    const gw::Camera& camera = *gw::Camera::main();
    for (CarController* car : session.level().GetComponentsInChildren<CarController>()) {
      SCOPED_TRACE("level " + std::to_string(index + 1) + ", " + car->gameObject().name());
      ASSERT_TRUE(car->emojiCanvasGroup && !car->initPathDirIndicators.empty() &&
                  car->initPathDirIndicators[0]);
      const gw::Transform& bubble = car->emojiCanvasGroup->transform();
      const gw::Vector2 bubbleSize = bubble.GetComponent<gw::RectTransform>()->sizeDelta();
      const gw::Transform& arrow = car->initPathDirIndicators[0]->transform();
      const gw::Vector2 arrowSize = arrow.GetComponent<gw::SpriteRenderer>()->size;
      for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        car->transform().SetEulerAngles({0.f, yaw, 0.f});
        const gw::Rect face = ScreenBox(camera, bubble, bubbleSize.x * bubble.lossyScale().x,
                                        bubbleSize.y * bubble.lossyScale().y);
        const gw::Rect sign = ScreenBox(camera, arrow, arrowSize.x, arrowSize.y);
        EXPECT_FALSE(face.Overlaps(sign)) << "facing " << yaw;
      }
    }
  }
}

}  // namespace
}  // namespace LevelTests
