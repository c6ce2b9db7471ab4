/*
 * Scalar helpers for angles, easing, wrapping, powers of two and gradient noise. The angle
 * functions rest on DeltaAngle, which wraps through Repeat, and then reuse their plain
 * counterparts. PerlinNoise reads a permutation table built at compile time, so it keeps no
 * changing state.
 */
#include "platform/math/Mathf.h"

#include <array>
#include <cstdint>

#include "platform/math/Vector2.h"

namespace gw {
namespace {

// Fixed permutation for the noise lattice, shuffled once from a fixed seed so noise is the same on
// every run and machine.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> shuffled{};
  for (int i = 0; i < 256; ++i) shuffled[i] = static_cast<std::uint8_t>(i);
  std::uint32_t state = 0x9E3779B9u;
  // Fisher-Yates shuffle: each entry swaps with one at or below it, so every value from 0 to 255
  // stays present exactly once.
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat in short cycles, so they are shifted out.
    const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
    const std::uint8_t held = shuffled[i];
    shuffled[i] = shuffled[j];
    shuffled[j] = held;
  }
  std::array<std::uint8_t, 512> doubled{};
  // The second copy spares PerlinNoise a wrap: its largest index is 255 + 255 + 1 = 511.
  for (int i = 0; i < 512; ++i) doubled[i] = shuffled[i & 255];
  return doubled;
}
constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t) {
  // Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring noise cells join
  // smoothly.
  return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

float Gradient(int hash, float x, float y) {
  // The low three bits pick one of eight directions; the result is its dot product with the offset
  // from the corner.
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

float WrapDegrees(float degrees) {
  return Mathf::Repeat(degrees, 360.f);
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
  const float delta = WrapDegrees(target - current);
  // Keeps the shorter way round, above -180 and up to 180: from 10 to 350 wraps to 340 and becomes
  // -20.
  return delta > 180.f ? delta - 360.f : delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target here prevents overshoot. A negative maxDelta never gets in, and moves
  // away from the target.
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach, the target comes back as given: 350 towards 10 by 30 returns 10, while by 5 it
  // returns 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Runs the Vector2 version with y at 0. The velocity goes in and out, so the caller must keep it
  // between calls.
  Vector2 velocity{currentVelocity, 0.f};
  const Vector2 result =
      Vector2::SmoothDamp({current, 0.f}, {target, 0.f}, velocity, smoothTime, maxSpeed, deltaTime);
  currentVelocity = velocity.x;
  return result.x;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // Aims at the nearest equivalent angle: from 350 to 10 the target becomes 370.
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                    deltaTime);
}

float Mathf::Repeat(float t, float length) {
  // Flooring wraps negatives upward: -1 with length 3 gives 2. The clamp catches rounding, so the
  // result can equal `length`.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // With length 3, t = 4 stays 4 after the wrap at 6 and folds back to 2.
  return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance scales with the larger value; the Epsilon term takes over near zero, where that
  // would vanish.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  constexpr int kLargest = 1 << 30;
  // The next power would not fit an int, and the loop's shift would overflow.
  if (value > kLargest) return kLargest;
  int power = 1;
  while (power < value) power <<= 1;
  return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
  const int next = NextPowerOfTwo(value);
  const int previous = next >> 1;
  // A tie goes up: 6 gives 8, while 5 gives 4.
  return value - previous < next - value ? previous : next;
}

float Mathf::PerlinNoise(float x, float y) {
  const float cellX = std::floor(x);
  const float cellY = std::floor(y);
  // The mask makes the lattice repeat every 256 cells, and cell -1 becomes 255.
  const int xi = static_cast<int>(static_cast<std::int64_t>(cellX) & 255);
  const int yi = static_cast<int>(static_cast<std::int64_t>(cellY) & 255);
  const float fx = x - cellX;
  const float fy = y - cellY;
  const auto& p = kPermutation;
  const int a = p[xi] + yi;
  const int b = p[xi + 1] + yi;
  const float u = Fade(fx);
  const float v = Fade(fy);
  const float bottom = LerpUnclamped(Gradient(p[a], fx, fy), Gradient(p[b], fx - 1.f, fy), u);
  const float top =
      LerpUnclamped(Gradient(p[a + 1], fx, fy - 1.f), Gradient(p[b + 1], fx - 1.f, fy - 1.f), u);
  // Maps -1 to 1 onto 0 to 1. At whole coordinates the blend is 0, so the result is 0.5.
  return Clamp01((LerpUnclamped(bottom, top, v) + 1.f) * 0.5f);
}

}  // namespace gw
