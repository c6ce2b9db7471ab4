/*
 * Follows a padlocked light from the key that opens it to the padlock's removal, and breaks the
 * chain at several points. Collecting the key clears the light's locked flag at once, while the
 * key's and padlock's animation runs on for 1.35 s and ends by removing both and spawning an
 * effect. The tests therefore check the flag right after the call and the objects at chosen times
 * along that chain.
 */
#include <gmock/gmock.h>

#include "platform/log/Debug.h"
#include "platform/tween/Tweens.h"
#include "traffic/support/LaneFixture.h"

namespace TrafficTests {
namespace {

class LightLockTest : public LaneFixture {
 protected:
  void BuildLockedCrossing(bool keyHasLight = true) {
    vfx->padLockDisappearVfxPrefab = &Make("PadlockFx", {0.f, -50.f, 0.f});
    BuildLevel([&] {
      lane = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 30.f}});
      laneCar = &MakeCar(*lane, gw::Vector3::zero());
      light = &MakeLight("Light", {0.f, 0.f, 1.f}, 0.f, gw::Vector3::zero(), lane);
      DressLight(*light, true);
      key = &MakeKey(keyHasLight ? light : nullptr, {6.f, 0.f, 0.f});
    });
    // Kept apart from the handler component, because two tests destroy the handler and go on
    // checking the object.
    padlock = &light->lockObject->gameObject();
  }

  // Counts lines equal to the whole text; a search for one match could not tell one collection
  // from two.
  static int Count(const gw::LogCapture& log, std::string_view text) {
    int count = 0;
    for (const gw::LogLine& line : log.lines()) count += line.message == text;
    return count;
  }

  CarAreaController* lane = nullptr;
  CarController* laneCar = nullptr;
  TrafficLightController* light = nullptr;
  LightUnlockKey* key = nullptr;
  gw::GameObject* padlock = nullptr;
};

TEST_F(LightLockTest, AKeyIsCollectedOnceAndOpensItsLightBeforeThePadlockHasGone) {
  BuildLockedCrossing();
  EXPECT_TRUE(padlock->activeSelf());
  EXPECT_TRUE(gw::Tweens::IsTweening(&key->transform())) << "the key spins on the road";
  gw::LogCapture log;
  key->Collect(laneCar->gameObject());
  key->Collect(laneCar->gameObject());  // a second car in the same physics step
  EXPECT_EQ(Count(log, "Key collected ! animating to light lock to unlock"), 1);
  EXPECT_FALSE(key->GetComponent<gw::Collider>()->enabled());
  EXPECT_FALSE(light->isLocked);

  RunSeconds(0.3f);
  light->Interact();
  EXPECT_TRUE(laneCar->isMoving) << "tappable while the padlock still animates";
  // A Ref turns false once its object is destroyed, which a raw pointer cannot show; both are
  // taken while the objects still exist.
  gw::Ref<gw::GameObject> padlockRef = padlock;
  gw::Ref<LightUnlockKey> keyRef = key;
  ASSERT_TRUE(padlockRef) << "still there";
  EXPECT_TRUE(key->transform().IsChildOf(padlock->transform()));
  // 0.3 + 1.0 puts the clock at 1.3 s, just before the end of the chain, and the next 0.1 at 1.4
  // s, just after it.
  RunSeconds(1.0f);
  EXPECT_TRUE(padlockRef) << "the chain takes 1.35 s";
  RunSeconds(0.1f);
  EXPECT_FALSE(padlockRef);
  EXPECT_FALSE(keyRef) << "the key goes with the padlock";
  EXPECT_EQ(ObjectsNamed("PadlockFx(Clone)").size(), 1u);
}

// The key is used up even so: it logs and stops spinning, but the padlock and the lock flag stay
// as they were.
TEST_F(LightLockTest, AKeyWithoutALightLogsBothWarningsAndUnlocksNothing) {
  BuildLockedCrossing(false);
  gw::LogCapture log;
  key->Collect(laneCar->gameObject());
  EXPECT_TRUE(log.Contains("Key collected ! animating to light lock to unlock", gw::LogType::Warning));
  EXPECT_TRUE(log.Contains("There is connectedLight assigned !", gw::LogType::Warning));
  EXPECT_TRUE(light->isLocked);
  EXPECT_FALSE(gw::Tweens::IsTweening(&key->transform())) << "no longer spinning";
  RunSeconds(2.f);
  EXPECT_TRUE(padlock->activeSelf());
}

TEST_F(LightLockTest, EveryRefusedTapRestartsTheShakeFromTheRestPose) {
  BuildLockedCrossing();
  const gw::Quaternion rest = padlock->transform().localRotation();
  light->Interact();
  Run(4);
  EXPECT_GT(gw::Quaternion::Angle(padlock->transform().localRotation(), rest), 1.f) << "shaking";
  // No frame runs between this tap and the check, so the tap itself has to put the padlock back to
  // rest. A shake begun from the tilted pose could settle there, and each further tap would add to
  // the tilt.
  light->Interact();
  EXPECT_LT(gw::Quaternion::Angle(padlock->transform().localRotation(), rest), 0.01f);
  RunSeconds(0.45f);
  EXPECT_LT(gw::Quaternion::Angle(padlock->transform().localRotation(), rest), 0.01f) << "settled back";
  EXPECT_TRUE(light->isLocked);
}

TEST_F(LightLockTest, AShakeWhosePadlockHandlerIsRemovedEndsQuietly) {
  BuildLockedCrossing();
  light->Interact();
  // Destroys the handler component only; the padlock object stays, and the running shake must cope
  // with the loss.
  gw::Destroy(*light->lockObject);
  RunSeconds(0.5f);  // the shake ends without its handler
  EXPECT_TRUE(padlock->activeSelf());
}

TEST_F(LightLockTest, AnUnlockChainWhosePadlockHandlerIsRemovedStopsQuietly) {
  BuildLockedCrossing();
  key->Collect(laneCar->gameObject());
  // 0.1 s before the end of the chain; the 0.5 s run below goes well past it, so a removal or
  // effect that still came would show.
  RunSeconds(1.25f);  // the padlock is shrinking away
  gw::Ref<gw::GameObject> padlockRef = padlock;
  gw::Destroy(*light->lockObject);
  RunSeconds(0.5f);
  EXPECT_TRUE(padlockRef) << "nothing is left to finish the chain";
  EXPECT_TRUE(ObjectsNamed("PadlockFx(Clone)").empty());
}

TEST_F(LightLockTest, ACarDrivingThroughTheKeyUnlocksTheLight) {
  BuildLevel([&] {
    vfx->padLockDisappearVfxPrefab = &Make("PadlockFx", {0.f, -50.f, 0.f});
    lane = &MakeArea("Lane", gw::Vector3::zero(), 0.f, {{0.f, 0.f, 20.f}});
    laneCar = &MakeCar(*lane, gw::Vector3::zero());
    // The light belongs to this lane, 8 units aside, so the driving car meets the key but neither
    // the light nor its barrier.
    CarAreaController& other = MakeArea("Other", {8.f, 0.f, 0.f}, 0.f, {{8.f, 0.f, 30.f}});
    MakeCar(other, gw::Vector3::zero());
    light = &MakeLight("Light", {8.f, 0.f, 1.f}, 0.f, {8.f, 0.f, 0.f}, &other);
    DressLight(*light, true);
    key = &MakeKey(light, {0.f, 0.f, 4.f});
  });
  lane->MoveTheConvoy();
  RunSeconds(2.f);
  EXPECT_TRUE(key->isCollected);
  EXPECT_FALSE(light->isLocked);
  // A locked light would read as green, so this also confirms that the lock is gone.
  EXPECT_FALSE(light->IsGreen()) << "closed and tappable";
}

}  // namespace
}  // namespace TrafficTests
