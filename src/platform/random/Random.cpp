/*
 * Draws gameplay random numbers from one shared generator. Numbers, points and directions advance
 * the same state, so an added or removed draw shifts what later callers get, even with the same
 * seed.
 */
#include "platform/random/Random.h"

#include <cmath>

namespace gw {
namespace {

// xoshiro128** : small, fast, and good enough for gameplay randomness.
struct Xoshiro128 {
  // The state must not be all zero, or Next would return 0 forever.
  uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};

  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  void Seed(uint32_t seed) {
    // splitmix32 spreads one word of seed over the whole state.
    for (uint32_t& word : s) {
      seed += 0x9E3779B9u;
      uint32_t z = seed;
      z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
      z = (z ^ (z >> 13)) * 0xC2B2AE35u;
      word = z ^ (z >> 16);
    }
  }

  uint32_t Next() {
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Xoshiro128& Source() {
  static Xoshiro128 source;
  return source;
}

// Unbiased integer in [0, bound) by rejection.
uint32_t Below(uint32_t bound) {
  // This is 2^32 mod bound. For 6 it is 4: refusing 0 to 3 leaves 4294967292 values, a multiple of
  // 6. `bound` must not be 0.
  const uint32_t limit = static_cast<uint32_t>(-bound) % bound;
  for (;;) {
    const uint32_t r = Source().Next();
    if (r >= limit) return r % bound;
  }
}

}  // namespace

void Random::InitState(uint32_t seed) {
  Source().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, as the difference can exceed an int: from -2147483648 to 2147483647 the span is
  // 4294967295.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::Range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps reach both ends exactly.
  const float unit = static_cast<float>(Source().Next() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * unit;
}

float Random::value() {
  return static_cast<float>(Source().Next() >> 8) / static_cast<float>(1u << 24);
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    // Braces fix the order of the three draws, which a seeded run depends on. About 52% of the
    // cube's points are kept.
    const Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (p.sqrMagnitude() <= 1.f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (p.sqrMagnitude() <= 1.f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    const float length = p.magnitude();
    // Tiny vectors are redrawn, since dividing by a length near 0 gives a poor direction.
    if (length > 1e-4f) return p / length;
  }
}

}  // namespace gw
