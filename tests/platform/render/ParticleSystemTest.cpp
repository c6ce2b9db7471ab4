/*
 * Checks how many particles live over time under steady emission, bursts, stopping and hiding, and
 * that equal seeds give equal particles. Most tests configure a system on an inactive object,
 * activate it, which starts it unless playOnAwake is off, then run frames of 1/60 s and count. The
 * last one runs no frames and asks directly for the drawn size, the colour and the default sprite.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"

namespace gw {
namespace {

constexpr float kFrame = 1.f / 60.f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system made inactive, so its settings are in place before it first plays.
  ParticleSystem& MakeSystem(const char* name = "Effect") {
    GameObject& go = engine.world().CreateObject(name);
    go.SetActive(false);
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ps.startSpeed = 1.f;
    // Every system made here gets the same seed, which the comparison of A and B depends on.
    ps.randomSeed = 7;
    return ps;
  }

  Engine engine{42};
};

TEST_F(ParticleSystemTest, SteadyRateKeepsRateTimesLifetimeAlive) {
  ParticleSystem& ps = MakeSystem();
  ps.emissionRate = 10.f;
  ps.startLifetime = 1.f;
  ps.gameObject().SetActive(true);
  EXPECT_TRUE(ps.isPlaying()) << "plays when shown";

  // Half a second at 10 per second gives 5 particles, none of them yet at the end of its one
  // second.
  engine.Run(30, kFrame);
  EXPECT_EQ(ps.particleCount(), 5);
  // After two seconds births and deaths balance at 10 * 1 = 10. The tolerance of one allows for a
  // birth and a death falling in different frames.
  engine.Run(90, kFrame);
  EXPECT_NEAR(ps.particleCount(), 10, 1);
  const Particle* pool = ps.particles().data();
  engine.Run(60, kFrame);
  EXPECT_EQ(ps.particles().data(), pool) << "the pool is sized once";
}

TEST_F(ParticleSystemTest, OneShotBurstDiesOutAndDestroysItsObject) {
  ParticleSystem& ps = MakeSystem();
  ps.loop = false;
  ps.duration = 1.f;
  ps.emissionRate = 0.f;
  ps.startLifetime = 0.5f;
  // Each burst is a time and a count. At 0.25 s the first 30 are still alive, so only 20 of the
  // 100 fit under the limit of 50.
  ps.bursts = {{0.f, 30}, {0.25f, 100}};
  ps.maxParticles = 50;
  ps.stopAction = ParticleStopAction::Destroy;
  // A Ref tests false once its object is destroyed, so the last check can ask it where a plain
  // reference would dangle.
  Ref<GameObject> object = &ps.gameObject();
  object->SetActive(true);

  engine.Run(1, kFrame);
  EXPECT_EQ(ps.particleCount(), 30);
  engine.Run(15, kFrame);
  EXPECT_EQ(ps.particleCount(), 50) << "the second burst fills the pool up to its limit";
  engine.Run(45, kFrame);  // past the duration; the last particles die at 0.75 s
  EXPECT_FALSE(object) << "destroyed once finished";
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEveryCycle) {
  ParticleSystem& ps = MakeSystem();
  ps.duration = 1.f;
  ps.emissionRate = 0.f;
  // Longer than the whole run, so no particle dies and the count is simply 3 cycles of 5.
  ps.startLifetime = 10.f;
  ps.bursts = {{0.f, 5}};
  ps.gameObject().SetActive(true);
  engine.Run(150, kFrame);  // 2.5 s: cycles start at 0, 1 and 2
  EXPECT_EQ(ps.particleCount(), 15);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesDieOut) {
  ParticleSystem& ps = MakeSystem();
  ps.emissionRate = 20.f;
  ps.startLifetime = 0.5f;
  ps.gameObject().SetActive(true);
  engine.Run(30, kFrame);
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  const int left = ps.particleCount();
  EXPECT_GT(left, 0);
  // With emission ended the count can only fall. After 40 frames, about 0.67 s, even the youngest
  // particle has outlived its 0.5 s.
  engine.Run(10, kFrame);
  EXPECT_LE(ps.particleCount(), left);
  engine.Run(30, kFrame);
  EXPECT_TRUE(ps.isStopped());

  ps.Play();
  // 6 frames are 0.1 s, time for about two particles at 20 per second.
  engine.Run(6, kFrame);
  EXPECT_GT(ps.particleCount(), 0) << "plays again";

  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0) << "a hidden effect is cleared";
  // The flag is consulted whenever the object is shown again, not just the first time.
  ps.playOnAwake = false;
  ps.gameObject().SetActive(true);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticlesAndGravityPullsDown) {
  ParticleSystem& a = MakeSystem("A");
  ParticleSystem& b = MakeSystem("B");
  // The sphere shape and the speed spread bring random draws into play, so equal positions show
  // that both systems drew the same numbers in the same order.
  for (ParticleSystem* ps : {&a, &b}) {
    ps->shape = ParticleShape::Sphere;
    ps->simulationSpace = ParticleSpace::World;
    ps->gravityModifier = 1.f;
    ps->startSpeedSpread = 2.f;
    ps->gameObject().SetActive(true);
  }
  engine.Run(60, kFrame);
  ASSERT_EQ(a.particleCount(), b.particleCount());
  ASSERT_GT(a.particleCount(), 0);
  for (size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
  }
  // Searches for the highest age, so the check does not depend on the order of the pool.
  const Particle* oldest = &a.particles().front();
  for (const Particle& p : a.particles()) oldest = p.age > oldest->age ? &p : oldest;
  EXPECT_NEAR(oldest->age, 0.9f, 0.02f) << "at 10 per second the first one is born after a tenth";
  EXPECT_LT(oldest->velocity.y, -5.f) << "0.9 s of gravity outweighs any start speed up to 3";
}

TEST_F(ParticleSystemTest, ScaleAndLifetimeShapeTheDrawnSize) {
  ParticleSystem& ps = MakeSystem();
  ps.sizeStart = 1.f;
  ps.sizeEnd = 0.f;
  ps.colorStart = Color::white();
  ps.colorEnd = Color::clear();
  ps.transform().SetLocalScale({0.5f, 0.8f, 1.f});
  // The factor is the mean of the three axes, here 2.3 / 3, about 0.767.
  EXPECT_NEAR(ps.ScaleFactor(), (0.5f + 0.8f + 1.f) / 3.f, 1e-6f);
  // The argument is the share of the lifetime that has passed: a quarter of the way from 1 to 0
  // leaves 0.75.
  EXPECT_FLOAT_EQ(ps.SizeMultiplierAt(0.25f), 0.75f);
  EXPECT_EQ(ps.ColorAt(0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
  ps.transform().SetLocalScale(Vector3::zero());
  EXPECT_FLOAT_EQ(ps.ScaleFactor(), 0.f) << "scaled to nothing, the effect vanishes";

  EXPECT_EQ(ps.spriteName(), ParticleSystem::kDefaultSprite);
  const Sprite* soft = SpriteLibrary::Instance().Find(ParticleSystem::kDefaultSprite);
  ASSERT_NE(soft, nullptr);
  // Index 3 of a pixel is its alpha, so the sprite has to fade from opaque at its centre to
  // nothing at its corner.
  EXPECT_EQ(soft->bitmap.pixel(32, 32)[3], 255) << "opaque in the middle";
  EXPECT_EQ(soft->bitmap.pixel(0, 0)[3], 0) << "clear in the corners";
}

}  // namespace
}  // namespace gw
