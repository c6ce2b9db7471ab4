/*
 * Simulates a pool of particles and answers the renderer's questions about their look. Play or
 * Emit seeds the generator and reserves the pool; LateUpdate then feeds the frame time to
 * Simulate, which ages particles, emits new ones and finally runs the stop action. Three flags
 * steer this: emitting_ gates births, playing_ marks a running effect, and alive_ keeps Simulate
 * working until Finish. Spawn is the single place where particles are born, so the cap and the
 * order of random draws are settled there.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace gw {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kMinDuration = 0.01f;  // keeps a looping cycle from spinning on a zero duration
constexpr int kDefaultSpriteSize = 64;

// Paints a white square whose alpha alone carries the disc. Sampling at pixel centres keeps it
// symmetric, and the smoothstep curve flattens the fade at centre and rim: halfway out, falloff
// 0.5 gives 127.5, stored as 128.
Bitmap SoftDisc(int size) {
  Bitmap bitmap(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float falloff = Mathf::Clamp01(1.f - std::sqrt(dx * dx + dy * dy));
      uint8_t* p = bitmap.pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(255.f * falloff * falloff * (3.f - 2.f * falloff)));
    }
  }
  return bitmap;
}

}  // namespace

void ParticleSystem::Fields(FieldList<ParticleSystem>& f) {
  f.field("playOnAwake", &ParticleSystem::playOnAwake);
  f.field("loop", &ParticleSystem::loop);
  f.field("duration", &ParticleSystem::duration);
  f.field("startLifetime", &ParticleSystem::startLifetime);
  f.field("startLifetimeSpread", &ParticleSystem::startLifetimeSpread);
  f.field("startSpeed", &ParticleSystem::startSpeed);
  f.field("startSpeedSpread", &ParticleSystem::startSpeedSpread);
  f.field("startSize", &ParticleSystem::startSize);
  f.field("startSizeSpread", &ParticleSystem::startSizeSpread);
  f.field("gravityModifier", &ParticleSystem::gravityModifier);
  f.field("maxParticles", &ParticleSystem::maxParticles);
  f.field("simulationSpace", &ParticleSystem::simulationSpace);
  f.field("stopAction", &ParticleSystem::stopAction);
  f.field("randomSeed", &ParticleSystem::randomSeed);
  f.field("emissionRate", &ParticleSystem::emissionRate);
  f.field("bursts", &ParticleSystem::bursts);
  f.field("shape", &ParticleSystem::shape);
  f.field("coneAngle", &ParticleSystem::coneAngle);
  f.field("radius", &ParticleSystem::radius);
  f.field("sizeStart", &ParticleSystem::sizeStart);
  f.field("sizeEnd", &ParticleSystem::sizeEnd);
  f.field("colorStart", &ParticleSystem::colorStart);
  f.field("colorEnd", &ParticleSystem::colorEnd);
  f.field("sprite", &ParticleSystem::sprite);
}

const std::string& ParticleSystem::EnsureDefaultSprite() {
  static const std::string name = kDefaultSprite;
  SpriteLibrary& library = SpriteLibrary::Instance();
  // Checked on each call, so the picture is painted again if the library has been cleared
  // meanwhile.
  if (!library.Contains(name)) library.Set(name, SoftDisc(kDefaultSpriteSize));
  return name;
}

const std::string& ParticleSystem::spriteName() const {
  return sprite.empty() ? EnsureDefaultSprite() : sprite;
}

// ---------------------------------------------------------------- control

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  Clear();
  Play();
}

// Resetting alive_ also drops a stop action that was still due, so hiding an effect does not
// trigger it.
void ParticleSystem::OnDisable() {
  // A hidden effect does not keep simulating; it starts afresh when shown again.
  playing_ = emitting_ = alive_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
  SeedIfNeeded();
  EnsureCapacity();
  // While playing_ is still set, the cycle clock and the fractional debt carry on; otherwise the
  // cycle begins at 0.
  if (!playing_) {
    cycleTime_ = 0.f;
    emissionDebt_ = 0.0;
  }
  playing_ = emitting_ = alive_ = true;
}

// Leaves alive_ set, so a later Simulate still reaches Finish and its stop action once the pool is
// empty, even after a clearing stop.
void ParticleSystem::Stop(bool clear) {
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  SeedIfNeeded();
  EnsureCapacity();
  for (int i = 0; i < count; ++i) Spawn();
  // Without alive_, Simulate would return early and particles emitted on a stopped system would
  // hang still.
  if (!particles_.empty()) alive_ = true;
}

void ParticleSystem::Simulate(float deltaSeconds) {
  if (!alive_) return;
  // Ageing comes before emission, so particles born in this step keep age 0 until the next one.
  Age(deltaSeconds);
  if (emitting_) RunEmission(deltaSeconds);
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
  // The flags drop before the action runs, so one finished run triggers it once.
  playing_ = alive_ = false;
  switch (stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      gameObject().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      World::Current().Destroy(gameObject());
      break;
  }
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::EnsureCapacity() {
  // Spawn stops at the same limit, so its push_back stays within this reservation. A negative
  // limit counts as 0; cast directly to size_t it would become huge.
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Age(float deltaSeconds) {
  Vector3 gravity{0.f, -kGravity * gravityModifier, 0.f};
  if (simulationSpace == ParticleSpace::Local && gravityModifier != 0.f) {
    // Local particles store velocity in the emitter's axes, so world-down has to be turned into
    // them; otherwise a tilted emitter would pull its particles sideways.
    gravity = transform().InverseTransformDirection(gravity);
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaSeconds;
    if (p.age >= p.lifetime) {
      // Swap-and-pop keeps the pool dense; particle order does not matter for drawing.
      p = particles_.back();
      particles_.pop_back();
      // The index stays put because the particle just moved into this place has not been aged yet.
      continue;
    }
    // Velocity is updated before position, so the move already includes this step's gravity.
    p.velocity += gravity * deltaSeconds;
    p.position += p.velocity * deltaSeconds;
    ++i;
  }
}

// Splits the frame at cycle ends. With a 5 s looping cycle at 4.9 s, a 0.3 s frame runs 0.1 s to
// the end, wraps to 0 and runs the other 0.2 s, so bursts early in the new cycle are not missed.
void ParticleSystem::RunEmission(float deltaSeconds) {
  const float cycle = std::max(duration, kMinDuration);
  float remaining = deltaSeconds;
  while (remaining > 0.f && emitting_) {
    const float step = std::min(remaining, cycle - cycleTime_);
    emissionDebt_ += static_cast<double>(std::max(emissionRate, 0.f)) * static_cast<double>(step);
    // The fraction is carried over: at 10 per second and 0.016 s frames the debt grows by 0.16, so
    // the seventh frame reaches 1.12, spawns one and keeps 0.12.
    const double whole = std::floor(emissionDebt_);
    emissionDebt_ -= whole;
    for (int i = 0; i < static_cast<int>(whole); ++i) Spawn();
    FireBursts(cycleTime_, cycleTime_ + step);
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ < cycle) continue;
    if (loop) {
      cycleTime_ = 0.f;
    } else {
      emitting_ = false;
    }
  }
}

void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // The interval includes its start and excludes its end, so a burst exactly on a step boundary
    // fires once, in the step that begins there.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) Spawn();
  }
}

// Does nothing at the cap, without drawing random numbers. Otherwise the draws run in a fixed
// order: shape first, then lifetime, size and speed, each drawn even with zero spread. Reordering
// them changes what a fixed seed produces.
void ParticleSystem::Spawn() {
  if (particles_.size() >= static_cast<size_t>(std::max(maxParticles, 0))) return;
  Vector3 position;
  Vector3 direction;
  if (shape == ParticleShape::Sphere) {
    // A uniform z with a uniform angle spreads directions evenly over the sphere. The cube root
    // fills the volume evenly: a draw of 0.125 lands at half the radius.
    const float z = NextFloat() * 2.f - 1.f;
    const float phi = NextFloat() * 2.f * Mathf::PI;
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    direction = {ring * std::cos(phi), ring * std::sin(phi), z};
    position = direction * (radius * std::cbrt(NextFloat()));
  } else {
    // The square root fills the disc evenly by area: a draw of 0.25 lands at half the radius. The
    // lean grows outwards: with a 45 degree cone the centre goes straight, half radius leans about
    // 27 degrees and the rim nears 45. The clamp to 89 avoids the tangent's blow-up at 90.
    const float r = std::sqrt(NextFloat());
    const float phi = NextFloat() * 2.f * Mathf::PI;
    const float dx = r * std::cos(phi);
    const float dy = r * std::sin(phi);
    const float spread = std::tan(Mathf::Clamp(coneAngle, 0.f, 89.f) * Mathf::Deg2Rad);
    position = {dx * radius, dy * radius, 0.f};
    direction = Vector3{dx * spread, dy * spread, 1.f}.normalized();
  }
  Particle p;
  // The floor keeps lifetime above zero, so age over lifetime can be computed.
  p.lifetime = std::max(Spread(startLifetime, startLifetimeSpread), 1e-4f);
  p.size = Spread(startSize, startSizeSpread);
  const float speed = Spread(startSpeed, startSpeedSpread);
  // World particles take the emitter's placement once, at birth, and do not follow it afterwards.
  if (simulationSpace == ParticleSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::SeedIfNeeded() {
  // Zero marks an unseeded generator. It would also be a dead state, since the shifts and xors
  // turn zero into zero.
  if (rng_ != 0) return;
  const uint32_t seed = randomSeed != 0 ? static_cast<uint32_t>(randomSeed)
                                        : static_cast<uint32_t>(Random::Range(1, 0x7fffffff));
  // The shifted seed stays below 2^33, so the constant's upper bits survive and the state cannot
  // come out as zero.
  rng_ = 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(seed) << 1) ^ 1ull;
}

float ParticleSystem::NextFloat() {
  // xorshift64*: cheap, good enough for effects, and independent of the gameplay random stream.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  const uint64_t value = rng_ * 0x2545F4914F6CDD1Dull;
  // The top 24 bits fit a float exactly, so the largest result is (2^24 - 1) / 2^24, still below
  // 1.
  return static_cast<float>(value >> 40) / static_cast<float>(1ull << 24);
}

// ---------------------------------------------------------------- drawing

float ParticleSystem::SizeMultiplierAt(float t) const {
  return Mathf::LerpUnclamped(sizeStart, sizeEnd, Mathf::Clamp01(t));
}

Color ParticleSystem::ColorAt(float t) const {
  return Color::LerpUnclamped(colorStart, colorEnd, Mathf::Clamp01(t));
}

float ParticleSystem::ScaleFactor() const {
  // Absolute values keep a mirrored axis from cancelling the others: scales (1, -2, 3) give 2.
  const Vector3 s = transform().lossyScale();
  return (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z)) / 3.f;
}

}  // namespace gw
