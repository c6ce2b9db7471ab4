/*
 * Tests the DO shortcuts, which animate the position, rotation and scale of transforms living in a
 * World. Their tweens are tied to the transform, so they can be found and killed through its
 * address and end silently once its object is destroyed. Rotations are compared by angle with a
 * small tolerance, positions and scales directly.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/random/Random.h"
#include "platform/scene/World.h"
#include "platform/tween/TransformTweens.h"

namespace gw {
namespace {

class TransformTweensTest : public TweenTestBase {
 protected:
  // Members initialise in this order, and it has to stay: box is created in world, and t is taken
  // from box.
  World world;
  GameObject& box = world.CreateObject("box");
  Transform& t = box.transform();
};

TEST_F(TransformTweensTest, MoveRotateAndScaleReachTheirEnds) {
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetPosition(Vector3(10.f, 0.f, 0.f));
  GameObject& child = world.CreateObject("child");
  child.transform().SetParent(&parent.transform(), false);

  t.SetPosition(Vector3(1.f, 2.f, 3.f));
  // Animates x alone, so y and z keep 2 and 3 until the DOMove further down.
  DOMoveX(t, 5.f, 1.f);
  DOLocalMove(child.transform(), Vector3(0.f, 1.f, 0.f), 1.f);
  DOScale(parent.transform(), 2.f, 1.f);
  DORotate(t, Vector3(0.f, 350.f, 0.f), 1.f).SetEase(Ease::Linear);
  Frames(2);
  // 350 degrees is 10 the other way, so halfway along is -5.
  EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(0.f, -5.f, 0.f)), 0.01f) << "the short way";
  Frames(2);
  EXPECT_EQ(t.position(), Vector3(5.f, 2.f, 3.f));
  EXPECT_EQ(child.transform().localPosition(), Vector3(0.f, 1.f, 0.f));
  EXPECT_EQ(parent.transform().localScale(), Vector3(2.f, 2.f, 2.f));
  DOMove(t, Vector3::zero(), 1.f);
  DOLocalRotate(t, Vector3(0.f, 0.f, 90.f), 1.f);
  Frames(4);
  EXPECT_EQ(t.position(), Vector3::zero());
  EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0.f, 0.f, 90.f)), 0.01f);
}

TEST_F(TransformTweensTest, PunchesAndShakesComeBackToTheStart) {
  // Fixes the random sequence, so the check that the shake has visibly moved cannot depend on
  // luck.
  Random::InitState(3);
  t.SetLocalPosition(Vector3(1.f, 1.f, 1.f));
  t.SetLocalScale(Vector3::one());
  t.SetLocalEulerAngles(Vector3(0.f, 30.f, 0.f));
  const Quaternion startRotation = t.localRotation();
  DOPunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.5f);
  DOShakeRotation(t, 0.5f, Vector3(0.f, 0.f, 20.f));
  DOShakePosition(t, 0.5f, 0.3f);
  Frames(1);
  EXPECT_NE(t.localScale(), Vector3::one());
  EXPECT_GT(Quaternion::Angle(t.localRotation(), startRotation), 0.1f);
  Frames(1);
  EXPECT_EQ(t.localScale(), Vector3::one());
  EXPECT_EQ(t.localPosition(), Vector3(1.f, 1.f, 1.f));
  EXPECT_LT(Quaternion::Angle(t.localRotation(), startRotation), 0.01f);
}

TEST_F(TransformTweensTest, KillByTransformStopsOnlyItsTweens) {
  GameObject& other = world.CreateObject("other");
  DOMove(t, Vector3(4.f, 0.f, 0.f), 1.f);
  DOScale(t, 3.f, 1.f);
  const Tween spared = DOMove(other.transform(), Vector3(4.f, 0.f, 0.f), 1.f);
  Frames(1);
  EXPECT_TRUE(Tweens::IsTweening(&t));
  // Returns how many tweens matched, here the move and the scale, and true lands both on their
  // ends first.
  EXPECT_EQ(Tweens::Kill(&t, true), 2);
  EXPECT_EQ(t.position(), Vector3(4.f, 0.f, 0.f));
  EXPECT_EQ(t.localScale(), Vector3(3.f, 3.f, 3.f));
  EXPECT_FALSE(Tweens::IsTweening(&t));
  EXPECT_TRUE(spared.IsActive());
}

TEST_F(TransformTweensTest, DestroyedTransformsTweensDieQuietly) {
  const Tween move = DOMove(t, Vector3(4.f, 0.f, 0.f), 1.f).OnUpdate(Note("update")).OnKill(Note("kill"));
  const Tween sequence =
      Tweens::Sequence().AppendInterval(0.25f).Append(DOScale(t, 2.f, 1.f)).OnKill(Note("kill"));
  Frames(1);
  // Drops the "update" from the first frame. By now the sequence has also passed its interval, so
  // its nested scale is due to run when the object goes away.
  log.clear();
  world.DestroyImmediate(box);
  Frames(4);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace gw
