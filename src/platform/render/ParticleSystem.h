// A CPU particle effect: exhaust smoke, crash bursts, confetti, brake-light glows. Particles are born
// from a cone or a sphere at a steady rate and in timed bursts, move with their start speed and
// gravity, and fade in size and colour from birth to death. The simulation runs in LateUpdate (after
// tweens have placed the emitter) on a pool sized once to `maxParticles`, so it never allocates per
// frame. Each system draws its random numbers from its own generator, seeded from gw::Random when it
// first plays (or from `randomSeed`), so a run with a fixed seed repeats exactly. The renderer draws
// the particles as camera-facing quads with `sprite` (the soft round default when empty).
//
// Scale: the transform's scale multiplies particle sizes and the emitter shape, so scaling the
// object to zero hides the effect. Local-space particles also follow the object as it moves.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

namespace gw {

enum class ParticleShape { Cone, Sphere };
enum class ParticleSpace { Local, World };
// What happens when a non-looping system has finished and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };

template <>
struct EnumNames<ParticleShape> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Cone"}, {1, "Sphere"}};
    return kNames;
  }
};
template <>
struct EnumNames<ParticleSpace> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "Local"}, {1, "World"}};
    return kNames;
  }
};
template <>
struct EnumNames<ParticleStopAction> {
  static std::span<const EnumEntry> Get() {
    static constexpr EnumEntry kNames[] = {{0, "None"}, {1, "Disable"}, {2, "Destroy"}};
    return kNames;
  }
};

// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  static void Fields(FieldList<ParticleBurst>& f) {
    f.field("time", &ParticleBurst::time);
    f.field("count", &ParticleBurst::count);
  }
  float time = 0.f;
  int count = 10;
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0.f;
  float lifetime = 1.f;
  float size = 1.f;  // start size, before the over-life curve and the transform scale
};

class ParticleSystem : public Behaviour {
 public:
  static constexpr const char* kDefaultSprite = "gw.particle";

  static void Fields(FieldList<ParticleSystem>& f);

  // Main.
  bool playOnAwake = true;  // plays every time the object becomes active
  bool loop = true;
  float duration = 5.f;  // seconds per cycle
  float startLifetime = 5.f;
  float startLifetimeSpread = 0.f;  // each start value is drawn from [value, value + spread]
  float startSpeed = 5.f;
  float startSpeedSpread = 0.f;
  float startSize = 1.f;
  float startSizeSpread = 0.f;
  float gravityModifier = 0.f;  // multiples of 9.81 m/s^2 downwards
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  ParticleStopAction stopAction = ParticleStopAction::None;
  int randomSeed = 0;  // 0: drawn from gw::Random on the first Play

  // Emission.
  float emissionRate = 10.f;  // particles per second
  std::vector<ParticleBurst> bursts;

  // Shape: a cone along the local +z opening by `coneAngle` degrees from a disc of `radius`, or a
  // sphere of `radius` emitting outwards.
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25.f;
  float radius = 1.f;

  // Over lifetime: size multiplier and colour from birth to death.
  float sizeStart = 1.f;
  float sizeEnd = 1.f;
  Color colorStart = Color::white();
  Color colorEnd = Color::white();

  // Look.
  std::string sprite;  // SpriteLibrary name; empty for the soft round default

  // Control. Play restarts a stopped system; Stop ends emission and lets live particles die out.
  void Play();
  void Stop(bool clear = false);
  void Clear();
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  // Advances the simulation by `deltaSeconds` (LateUpdate does this with the frame time).
  void Simulate(float deltaSeconds);
  // The next Play draws its seed afresh (from gw::Random, or `randomSeed`), as a new copy's first Play
  // does: for an effect object that is reused instead of copied again.
  void ReseedOnNextPlay() { rng_ = 0; }

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Playing or still holding live particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }
  std::span<const Particle> particles() const { return particles_; }

  // Drawing helpers for the renderer; `t` is a particle's age over its lifetime, 0..1.
  float SizeMultiplierAt(float t) const;
  Color ColorAt(float t) const;
  // The factor the transform's scale applies to particle sizes (mean of the absolute axis scales).
  float ScaleFactor() const;
  // The named sprite, or the soft round default (generated into SpriteLibrary when missing).
  const std::string& spriteName() const;
  static const std::string& EnsureDefaultSprite();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void EnsureCapacity();
  void Age(float deltaSeconds);
  void RunEmission(float deltaSeconds);
  void FireBursts(float from, float to);
  void Spawn();
  void Finish();
  void SeedIfNeeded();
  float NextFloat();  // [0, 1)
  float Spread(float base, float spread) { return base + spread * NextFloat(); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool alive_ = false;  // played and not yet finished: the stop action is still due
  float cycleTime_ = 0.f;
  double emissionDebt_ = 0.0;
  uint64_t rng_ = 0;
};

}  // namespace gw
