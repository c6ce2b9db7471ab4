// Vibration feedback by kind. The game names a kind; a connected game controller rumbles with a strength
// and length chosen per kind, and without one (or without a backend, as in tests and headless runs) the
// call is only recorded. Every kind but None is recorded, whether or not anything rumbled.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace gw {

enum class HapticKind {
  SelectionChange = 0,
  LightImpact = 1,
  MediumImpact = 2,
  HeavyImpact = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
  None = 7
};

// A rumble: motor strengths in [0, 1] and a length.
struct HapticPulse {
  float lowFrequency = 0.f;
  float highFrequency = 0.f;
  uint32_t milliseconds = 0;
};

// A device that can play pulses (a game controller, or a fake in tests).
class HapticBackend {
 public:
  virtual ~HapticBackend() = default;
  // True when a device played the pulse.
  virtual bool Play(const HapticPulse& pulse) = 0;
};

class Haptics {
 public:
  static constexpr size_t kMaxRecorded = 256;

  static void Play(HapticKind kind);
  // The pulse a kind plays; None (and values outside the enumeration) give an empty pulse.
  static HapticPulse PulseFor(HapticKind kind);

  // Null: record only.
  static void SetBackend(std::unique_ptr<HapticBackend> backend);
  // Rumbles the first SDL game controller that is connected (SdlControllerHaptics).
  static void UseGameController();

  // The kinds played so far, oldest first; only the last kMaxRecorded are kept.
  static const std::vector<HapticKind>& Recorded();
  static void Clear();
};

}  // namespace gw
