/*
 * Checks how CameraBrain picks one VirtualCamera and moves the real camera's position and
 * orthographic size to match it. Changes to priority or active state take effect when the engine
 * runs a frame, so a test makes a change, runs frames and then reads the result. The first pick is
 * taken over at once; a later one is blended in from the current view, unless the blend time is
 * zero.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

namespace gw {
namespace {

constexpr float kFrame = 1.f / 60.f;

class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    GameObject& go = engine.world().CreateObject("Main Camera");
    camera = &go.AddComponent<Camera>();
    camera->orthographic = true;
    brain = &go.AddComponent<CameraBrain>();
  }

  VirtualCamera& MakeVirtual(const char* name, int priority, Vector3 position, float size) {
    GameObject& go = engine.world().CreateObject(name);
    go.transform().SetPosition(position);
    VirtualCamera& cam = go.AddComponent<VirtualCamera>();
    // Set after the component is added, which works because no frame runs in between: the brain
    // first sees the finished values.
    cam.priority = priority;
    cam.orthographicSize = size;
    return cam;
  }

  Vector3 cameraPosition() const { return camera->transform().position(); }

  Engine engine;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, EaseInOutStartsAndEndsGently) {
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(0.f), 0.f);
  // The expected values fit 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Times past 1
  // are held at the end, since the bare formula would give -4 for 2.
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(1.f), 1.f);
  EXPECT_FLOAT_EQ(CameraBrain::EaseInOut(2.f), 1.f);
}

TEST_F(CameraBrainTest, FirstWinnerIsACutAndANewWinnerBlendsOverTwoSeconds) {
  MakeVirtual("Play", 10, {0.f, 10.f, 0.f}, 5.f);
  VirtualCamera& start = MakeVirtual("Start", 0, {20.f, 10.f, 0.f}, 15.f);
  engine.Run(1, kFrame);
  EXPECT_EQ(cameraPosition(), Vector3(0.f, 10.f, 0.f));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.f);
  EXPECT_FALSE(brain->isBlending());

  start.priority = 11;
  engine.Run(1, kFrame);  // the change is seen; the blend starts where the view is
  EXPECT_EQ(brain->activeVirtualCamera(), &start);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_EQ(cameraPosition(), Vector3(0.f, 10.f, 0.f));

  // 30 of the blend's 120 frames make t = 0.25, which eases to 0.15625: x is 3.125 and the size
  // 6.5625.
  engine.Run(30, kFrame);  // a quarter of the way in time
  EXPECT_NEAR(cameraPosition().x, 20.f * 0.15625f, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 5.f + 10.f * 0.15625f, 1e-3f);

  engine.Run(30, kFrame);  // half way: the curve is symmetric
  EXPECT_NEAR(cameraPosition().x, 10.f, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 10.f, 1e-3f);

  // Completes the 120 frames, so the blend must be over and the camera at rest on the target.
  engine.Run(60, kFrame);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(cameraPosition(), Vector3(20.f, 10.f, 0.f));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 15.f);
}

TEST_F(CameraBrainTest, WinnerIsTheHighestActivePriorityAndTheNewestOnATie) {
  // Without a blend, a single frame is enough to see the camera at each new winner.
  brain->defaultBlendSeconds = 0.f;
  VirtualCamera& high = MakeVirtual("High", 20, {1.f, 0.f, 0.f}, 5.f);
  VirtualCamera& low = MakeVirtual("Low", 5, {2.f, 0.f, 0.f}, 5.f);
  engine.Run(1, kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &high);

  high.gameObject().SetActive(false);
  engine.Run(1, kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &low) << "an inactive virtual camera never wins";
  EXPECT_EQ(cameraPosition(), Vector3(2.f, 0.f, 0.f)) << "a zero blend cuts";

  // Has the same priority as low but was created later, so it takes over.
  VirtualCamera& tie = MakeVirtual("Tie", 5, {3.f, 0.f, 0.f}, 5.f);
  engine.Run(1, kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), &tie);

  // Leaves no candidate: high is already inactive, tie is destroyed and low gets disabled. The
  // camera keeps the x of 3 it took from tie.
  engine.world().DestroyImmediate(tie.gameObject());
  low.SetEnabled(false);
  engine.Run(1, kFrame);
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  EXPECT_EQ(cameraPosition(), Vector3(3.f, 0.f, 0.f)) << "with no winner the camera stays";
}

}  // namespace
}  // namespace gw
