// The handlers of the floating elements, each made through the controller as in play: where they
// appear, how they move and fade, what they pay on arrival and when they go.
#include <gtest/gtest.h>

#include <algorithm>

#include "FloatingScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace FloatingTests {
namespace {

// Spawns floating elements through static events or direct controller calls, then steps a scene's
// clock and reads the live handlers' text, scale, position and alpha. Time adds up across the
// RunSeconds calls of a test, so a checkpoint's moment is the sum of the runs before it, and
// inserting a run shifts the later ones. Elements remove themselves, so references to them are
// read only while they should still be alive; after that the tests ask Live or the scene's list of
// diamond payments. The parameterised tests build their own local scene, while the others get a
// fresh one with each fixture object.
class FloatingHandlersTest : public ::testing::Test {
 protected:
  // Throws instead of using ASSERT_EQ because gtest's fatal assertions return void and cannot
  // leave a function that returns a reference. The exception still fails the test, and a stray
  // second element is caught as well as a missing one.
  template <typename H>
  H& Only() {
    const auto live = FloatingScene::Live<H>();
    if (live.size() != 1)
      throw std::runtime_error("expected one live element, found " + std::to_string(live.size()));
    return *live.front();
  }

  FloatingScene scene;
};

// One kind of hit and the look expected of it. With the template scale of 0.5, the normal case
// starts at 2 * 0.5 = 1 and settles at 0.5; the critical one goes from 1.5 to 0.75.
struct DamageCase {
  const char* name;
  bool isCrit;
  gw::Color color;
  float startScale, endScale;  // times the template's own scale (0.5)
};

class DamageNumberTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageNumberTest, PopsFromTwiceItsSizeToItsSizeInTheColourOfTheHit) {
  FloatingScene scene;
  const DamageCase& c = GetParam();
  EventManager::CreateDamageIndicatorItem.Invoke({1.f, 1.f, 1.f}, c.isCrit, 42);
  auto live = FloatingScene::Live<DamageIndicatorHandler>();
  ASSERT_EQ(live.size(), 1u);
  DamageIndicatorHandler& damage = *live.front();
  const gw::TextLabel& text = *damage.notificationText;
  EXPECT_EQ(text.text(), "42");
  EXPECT_EQ(text.color, c.color);
  // The number stands 2 above the hit point, which was (1, 1, 1).
  EXPECT_TRUE(damage.transform().position() == gw::Vector3(1.f, 3.f, 1.f));
  EXPECT_FLOAT_EQ(text.transform().localScale().x, c.startScale * 0.5f);

  // Taken before any frame runs, so the rise below is measured from the very start.
  const float startY = text.transform().localPosition().y;
  // The shrink must be over after a quarter of 0.8 s, which is 0.2 s; the extra frame absorbs
  // rounding in the summed steps. The next run brings the total to 0.8 s plus that frame, when the
  // rise must be complete.
  scene.RunSeconds(0.8f * 0.25f + FloatingScene::kFrame);
  EXPECT_FLOAT_EQ(text.transform().localScale().x, c.endScale * 0.5f);
  scene.RunSeconds(0.6f);
  EXPECT_NEAR(text.transform().localPosition().y, startY + 1.f, 1e-4f) << "risen by 1 over AnimTime";
  scene.RunSeconds(0.3f);
  EXPECT_TRUE(FloatingScene::Live<DamageIndicatorHandler>().empty()) << "gone after LifeTime";
}

INSTANTIATE_TEST_SUITE_P(Floating, DamageNumberTest,
                         ::testing::Values(DamageCase{"Normal", false, gw::Color::white(), 2.f, 1.f},
                                           DamageCase{"Critical", true,
                                                      gw::Color(1.f, 68.f / 255.f, 0.f, 1.f), 3.f, 1.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FloatingHandlersTest, AMessageShowsAboveItsOriginAndFadesAfterASecond) {
  EventManager::CreateMassageItem.Invoke("No valid path", &scene.worldOrigin.transform());
  NotificationHandler& message = Only<NotificationHandler>();
  EXPECT_EQ(message.notificationText->text(), "No valid path");
  EXPECT_TRUE(message.transform().position() == gw::Vector3(0.8f, 3.f, 3.f));
  const gw::CanvasGroup& group = *message.movingObj->gameObject().GetComponent<gw::CanvasGroup>();
  scene.RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(group.alpha, 1.f) << "fully visible for the first second";
  // 1.6 s in total: the fade has ended, yet the message is still alive, so its group can be read.
  // The last run passes 2.1 s, and only Live is asked from there on.
  scene.RunSeconds(0.7f);
  EXPECT_FLOAT_EQ(group.alpha, 0.f) << "faded over fadeTime";
  scene.RunSeconds(0.5f);
  EXPECT_TRUE(FloatingScene::Live<NotificationHandler>().empty());
}

struct MessageFitCase {
  const char* name;
  float cameraSize;    // half the view height in world units: smaller is closer
  gw::Vector3 origin;  // the message shows 1 above and 0.2 left of it
  bool shrinks;
  bool turned = false;  // the camera looks back along -z: the message's right shows to the left
};

// The message is the shipped one's size (420 x 110 at 0.01): a far camera shows it as it is, a close one
// (the parking grid's) shrinks it to its share of the screen, and one at an edge is slid back in.
class MessageOnScreenTest : public ::testing::TestWithParam<MessageFitCase> {};

// No frame is run here: the message must already be fitted and slid when the event returns.
TEST_P(MessageOnScreenTest, StaysWithinTheScreenAndItsShareOfIt) {
  FloatingScene scene;
  const MessageFitCase& c = GetParam();
  gw::Camera::main()->orthographicSize = c.cameraSize;
  if (c.turned) {
    gw::Transform& view = gw::Camera::main()->transform();
    view.SetPosition({0.f, 0.f, 16.f});
    view.SetRotation(gw::Quaternion::Euler(0.f, 180.f, 0.f));
  }
  // The template is resized before the event, since the message is made from it. At scale 0.01 it
  // is 4.2 world units wide.
  gw::GameObject& prefab = *scene.container->NotificationItem.prefab;
  prefab.AddComponent<gw::RectTransform>().SetSizeDelta({420.f, 110.f});
  prefab.transform().SetLocalScale(gw::Vector3::one() * 0.01f);
  scene.worldOrigin.transform().SetPosition(c.origin);

  EventManager::CreateMassageItem.Invoke("No valid path", &scene.worldOrigin.transform());
  const NotificationHandler& message = *FloatingScene::Live<NotificationHandler>().at(0);
  const gw::Transform& t = message.transform();
  // Half of the 420 width, taken through the world scale so that any shrinking counts.
  const float halfWidth = 210.f * t.lossyScale().x;
  const gw::Camera& camera = *gw::Camera::main();
  const float a = camera.WorldToScreenPoint(t.position() - t.right() * halfWidth).x;
  const float b = camera.WorldToScreenPoint(t.position() + t.right() * halfWidth).x;
  // With the turned camera the message's right end may project to the smaller x, so the two ends
  // are sorted before comparing.
  const float left = std::min(a, b);
  const float right = std::max(a, b);
  const auto screen = static_cast<float>(gw::Screen::width());
  EXPECT_GE(left, -0.01f);
  EXPECT_LE(right, screen + 0.01f);
  EXPECT_LE(right - left, NotificationHandler::kMaxScreenShare * screen + 0.01f);
  EXPECT_EQ(t.localScale().x < 0.01f, c.shrinks);
  EXPECT_FLOAT_EQ(t.position().y, c.origin.y + 1.f) << "still above its origin";
  // Of the cases below only FarCameraCentred gets here; the others are shrunk or start near an
  // edge, where x may change.
  if (!c.shrinks && c.origin.x == 0.f) {
    EXPECT_FLOAT_EQ(t.position().x, -0.2f) << "left where it was when it fits";
  }
}

// In FarCameraAtTheRightEdge, for example, the right end would lie at 6 - 0.2 + 2.1 = 7.9 without
// sliding.
INSTANTIATE_TEST_SUITE_P(
    Floating, MessageOnScreenTest,
    ::testing::Values(MessageFitCase{"FarCameraCentred", 12.f, {0.f, 0.f, 3.f}, false},
                      MessageFitCase{"FarCameraAtTheRightEdge", 12.f, {6.f, 0.f, 3.f}, false},
                      MessageFitCase{"CloseCameraCentred", 3.f, {0.f, 0.f, 3.f}, true},
                      MessageFitCase{"CloseCameraAtTheLeftEdge", 3.f, {-1.6f, 0.f, 3.f}, true},
                      MessageFitCase{"TurnedCameraAtItsLeftEdge", 12.f, {6.f, 0.f, 3.f}, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FloatingHandlersTest, ADiamondFliesToTheDiamondCounterAndPaysOnceOnArrival) {
  scene.controller.CreateDiamondItem(&scene.worldOrigin.transform(), 4);
  DiamondHandler& diamond = Only<DiamondHandler>();
  gw::RectTransform& picture = *diamond.movingObj;
  // The flight's parts add up to 0.8 s; stopping two frames short proves that nothing is paid
  // early.
  scene.RunSeconds(0.05f + 0.25f + 0.5f - 2 * FloatingScene::kFrame);
  EXPECT_TRUE(scene.diamonds.empty()) << "still flying";
  scene.RunSeconds(0.25f);
  ASSERT_EQ(scene.diamonds.size(), 1u);
  EXPECT_EQ(scene.diamonds[0].value, 4);
  const gw::Vector3 landed = picture.transform().position();
  const gw::Vector3 counter = scene.diamondParent->transform().position();
  EXPECT_NEAR(landed.x, counter.x, 1e-3f);
  EXPECT_NEAR(landed.y, counter.y, 1e-3f);
  // Long enough for a second payment to show up, and for the diamond to go.
  scene.RunSeconds(2.f);
  EXPECT_EQ(scene.diamonds.size(), 1u);
  EXPECT_TRUE(FloatingScene::Live<DiamondHandler>().empty());
}

TEST_F(FloatingHandlersTest, ADiamondLivingShorterThanItsFlightStillPays) {
  // Set before creation and well below the 0.8 s flight, so removal by lifetime alone would lose
  // the payment.
  scene.container->diamondItem.LifeTime = 0.2f;
  scene.controller.CreateDiamondItem(&scene.worldOrigin.transform(), 9);
  scene.RunSeconds(1.2f);
  ASSERT_EQ(scene.diamonds.size(), 1u);
  EXPECT_EQ(scene.diamonds[0].value, 9);
  EXPECT_TRUE(FloatingScene::Live<DiamondHandler>().empty());
}

TEST_F(FloatingHandlersTest, WithoutAMainCameraADiamondWarnsAndStillFliesAndPays) {
  // Must come before the diamond is made: the warning is expected at creation, before any frame
  // runs.
  gw::DestroyImmediate(gw::Camera::main()->gameObject());
  scene.controller.CreateDiamondItem(&scene.worldOrigin.transform(), 2);
  EXPECT_TRUE(scene.log.Contains("no main camera", gw::LogType::Warning));
  scene.RunSeconds(1.2f);
  ASSERT_EQ(scene.diamonds.size(), 1u);
  EXPECT_EQ(scene.diamonds[0].value, 2);
}

TEST_F(FloatingHandlersTest, ABannerSlidesInFromTheScreenEdgeAndGoesLifeTimeAfterTheSlide) {
  EventManager::CreateNewOreUnlockItem.Invoke("diamond", "Gold");
  CanvasInfoHandler& banner = Only<CanvasInfoHandler>();
  EXPECT_EQ(banner.notificationText->text(), "Gold Found");
  EXPECT_EQ(banner.oreIconImg->sprite, "diamond");
  EXPECT_EQ(banner.transform().parent(), &scene.canvasObject.transform());
  EXPECT_FLOAT_EQ(banner.movingObj->localPosition().x, static_cast<float>(gw::Screen::width()));
  scene.RunSeconds(0.25f);
  const float halfway = banner.movingObj->localPosition().x;
  EXPECT_GT(halfway, 0.f);
  // Out-cubic leaves (1 - 0.5)^3 = 0.125 of the width at half time, under the 0.25 limit; a linear
  // slide would leave 0.5 and fail.
  EXPECT_LT(halfway, 0.25f * static_cast<float>(gw::Screen::width()))
      << "out-cubic: most of the way by half time";
  scene.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(banner.movingObj->localPosition().x, 0.f);
  // Now at 1.45 s, and at 1.65 s after the next run. With the slide ending at 0.5 s, the banner
  // must go between 0.95 s and 1.15 s after it.
  scene.RunSeconds(0.9f);
  EXPECT_EQ(FloatingScene::Live<CanvasInfoHandler>().size(), 1u) << "kept for LifeTime after the slide";
  scene.RunSeconds(0.2f);
  EXPECT_TRUE(FloatingScene::Live<CanvasInfoHandler>().empty());
}

TEST_F(FloatingHandlersTest, AnEmojiShowsItsSpriteAboveThePointDriftsAndFades) {
  EventManager::CreateEmojiItem.Invoke({2.f, 0.f, 0.f}, EmojiTypes::WrongPlaced);
  EmojiHandler& emoji = Only<EmojiHandler>();
  EXPECT_TRUE(emoji.transform().position() == gw::Vector3(2.f, 1.f, 0.f));
  const std::string sprite = emoji.emojiImage->sprite;
  // Either sprite is accepted for a wrong placement, so the test does not depend on which one is
  // picked.
  EXPECT_TRUE(sprite == "emoji_sad" || sprite == "emoji_angry") << sprite;
  const gw::CanvasGroup& group = *emoji.transform().GetChild(0).gameObject().GetComponent<gw::CanvasGroup>();
  // The drift must have covered its 2 units along local -z by now, while the fade is still under
  // way.
  scene.RunSeconds(0.5f + FloatingScene::kFrame);
  EXPECT_NEAR(emoji.emojiImage->transform().localPosition().z, -2.f, 1e-4f);
  EXPECT_GT(group.alpha, 0.f);
  EXPECT_LT(group.alpha, 1.f);
  scene.RunSeconds(0.5f);
  EXPECT_TRUE(FloatingScene::Live<EmojiHandler>().empty());
}

}  // namespace
}  // namespace FloatingTests
