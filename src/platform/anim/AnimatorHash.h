// The name hash animators find their parameters by: 32-bit FNV-1a over the name's bytes, so the same name
// gives the same number in every run and build, and game code can compute it once, at compile time.
#pragma once

#include <cstdint>
#include <string_view>

namespace gw {

constexpr int AnimatorHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace gw
